/*
 * Builds the start-up texts by joining Windows-1251 pieces around a file name, which goes in byte
 * for byte as given.
 */
#include "data/startup_messages.h"

#include "base/cp1251.h"

namespace tessaly {

std::string MissingFileMessage(std::string_view fileName) {
  return "Файл "_cp1251 + std::string(fileName) +
         " необходимый для работы программы, не найден."_cp1251;
}

std::string NoDataMessage(std::string_view fileName) {
  return "Файл "_cp1251 + std::string(fileName) +
         " не содержит в себе необходимых для работы программы данных."_cp1251;
}

std::string SettingsNotKeptMessage(const std::string& historyThisRun) {
  std::string message = "Цены и выбор, изменённые сейчас, не удастся сохранить при выходе."_cp1251;
  // The space comes only with a second sentence, so an empty history text leaves no trailing
  // blank.
  if (!historyThisRun.empty()) message += " " + historyThisRun;
  return message;
}

}  // namespace tessaly
