// The texts that end the start-up.
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "data/startup_messages.h"

namespace tessaly {
namespace {

// The messages are CP1251 bytes, while the expected texts are UTF-8 literals, so each message is
// converted before the comparison. Two functions with three file names each give the six texts.
TEST(StartupMessages, TheSixTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {MissingFileMessage("config.xml"),
       "Файл config.xml необходимый для работы программы, не найден."},
      {MissingFileMessage("recipes.xml"),
       "Файл recipes.xml необходимый для работы программы, не найден."},
      {MissingFileMessage("items.xml"),
       "Файл items.xml необходимый для работы программы, не найден."},
      {NoDataMessage("config.xml"),
       "Файл config.xml не содержит в себе необходимых для работы программы данных."},
      {NoDataMessage("recipes.xml"),
       "Файл recipes.xml не содержит в себе необходимых для работы программы данных."},
      {NoDataMessage("items.xml"),
       "Файл items.xml не содержит в себе необходимых для работы программы данных."},
  };
  // The whole sentence is compared, so the file name must appear in it exactly as it was passed.
  for (const auto& [message, expected] : cases) EXPECT_EQ(Cp1251ToUtf8(message), expected);
}

}  // namespace
}  // namespace tessaly
