// The messages that end the start-up when a data file is missing or holds no data.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// "Файл config.xml необходимый для работы программы, не найден."
std::string MissingFileMessage(std::string_view fileName);
// "Файл config.xml не содержит в себе необходимых для работы программы данных."
std::string NoDataMessage(std::string_view fileName);

}  // namespace tessaly
