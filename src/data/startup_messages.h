// The messages of the start-up: those that end it when a data file is missing or holds no data,
// and the one that warns, before a price is typed, that the close cannot keep them.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// "Файл config.xml необходимый для работы программы, не найден."
std::string MissingFileMessage(std::string_view fileName);
// "Файл config.xml не содержит в себе необходимых для работы программы данных."
std::string NoDataMessage(std::string_view fileName);
// "Цены и выбор, изменённые сейчас, не удастся сохранить при выходе.", followed by
// `historyThisRun` when given: what becomes of the price history, which the same folder stops.
std::string SettingsNotKeptMessage(const std::string& historyThisRun);

}  // namespace tessaly
