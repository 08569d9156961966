#include "history/history_messages.h"

#include <filesystem>

#include "base/cp1251.h"

namespace tessaly {

namespace {

std::string Subject(const std::string& name) {
  return "Файл истории цен "_cp1251 + name;
}

// The run goes on without history, and nothing the player set is lost.
std::string RunsWithout() {
  return " История цен в этот раз не ведётся, файл оставлен как есть; цены в config.xml это "
         "не затрагивает."_cp1251;
}

}  // namespace

std::string HistoryFileName(const std::string& fileName) {
  return std::filesystem::path(fileName).filename().string();
}

std::string DamagedMessage(const std::string& name) {
  return Subject(name) +
         " повреждён. История цен в этот раз не ведётся; при следующем запуске файл будет "
         "сохранён под другим именем и начата новая история. Цены в config.xml это не "
         "затрагивает."_cp1251;
}

std::string SetAsideMessage(const std::string& name, const std::string& asideName) {
  return Subject(name) + " повреждён. Он сохранён под именем "_cp1251 + asideName +
         ", начата новая история цен. Цены в config.xml это не затрагивает."_cp1251;
}

std::string NotSetAsideMessage(const std::string& name) {
  return Subject(name) + " повреждён, а сохранить его под другим именем не удалось."_cp1251 +
         RunsWithout();
}

std::string LockedMessage(const std::string& name) {
  return Subject(name) + " занят другой программой."_cp1251 + RunsWithout();
}

std::string ReadOnlyMessage(const std::string& name) {
  return Subject(name) + " недоступен для записи."_cp1251 + RunsWithout();
}

std::string DiskFullMessage(const std::string& name) {
  return Subject(name) + " не записан: на диске нет места."_cp1251 + RunsWithout();
}

std::string UnusableMessage(const std::string& name) {
  return Subject(name) + " не удаётся прочитать или записать."_cp1251 + RunsWithout();
}

std::string LaterVersionMessage(const std::string& name) {
  return Subject(name) + " записан более новой версией программы."_cp1251 + RunsWithout();
}

}  // namespace tessaly
