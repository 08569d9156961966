/*
 * Assembles the notices about the price history from shared sentence parts and keeps no state.
 * Subject opens the notices that name a file, and RunsWithout ends those where the file stays as
 * it was. NoHistoryThisRun and ReadOnlyHistoryThisRun are whole sentences that also serve as
 * endings of longer notices.
 */
#include "history/history_messages.h"

#include "base/cp1251.h"
#include "base/utf8_path.h"

namespace tessaly {

namespace {

std::string Subject(const std::string& name) {
  return "Файл истории цен "_cp1251 + name;
}

// The run goes on without history.
std::string RunsWithout() {
  // The leading space joins this to a finished sentence. It also says the file was left as it is,
  // so the notices of a file that is renamed or was being written carry their own ending.
  return " История цен в этот раз не ведётся, файл оставлен как есть."_cp1251;
}

// A clause without capital or full stop, because NoneMadeMessage sets it between a colon and a
// full stop.
std::string Why(bool diskFull) {
  return diskFull ? "на диске нет места"_cp1251 : "папка программы недоступна для записи"_cp1251;
}

}  // namespace

std::string HistoryFileName(const std::string& fileName) {
  // Drops the folders: "data/history.sqlite" gives "history.sqlite".
  return Utf8FromPath(PathFromUtf8(fileName).filename());
}

std::string DamagedMessage(const std::string& name) {
  return Subject(name) +
         " повреждён. История цен в этот раз не ведётся; при следующем запуске файл будет "
         "сохранён под другим именем и начата новая история."_cp1251;
}

std::string SetAsideMessage(const std::string& name, const std::string& asideName) {
  return Subject(name) + " повреждён. Он сохранён под именем "_cp1251 + asideName +
         ", начата новая история цен."_cp1251;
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
  return Subject(name) +
         " не записан: на диске нет места. История цен в этот раз больше не "
         "ведётся."_cp1251;
}

std::string UnusableMessage(const std::string& name) {
  return Subject(name) + " не удаётся прочитать или записать."_cp1251 + RunsWithout();
}

std::string LaterVersionMessage(const std::string& name) {
  return Subject(name) + " записан более новой версией программы."_cp1251 + RunsWithout();
}

std::string NoHistoryThisRun() {
  return "История цен в этот раз не ведётся."_cp1251;
}

std::string ReadOnlyHistoryThisRun() {
  return "История цен в этот раз только показывается: новые цены в неё не записываются."_cp1251;
}

std::string ShownReadOnlyMessage(const std::string& name, bool diskFull) {
  return Subject(name) +
         (diskFull ? " не записать: на диске нет места. "_cp1251
                   : " доступен только для чтения. "_cp1251) +
         ReadOnlyHistoryThisRun();
}

std::string NoneMadeMessage(bool diskFull) {
  // With diskFull true this reads "Историю цен негде записать: на диске нет места. История цен в
  // этот раз не ведётся."
  return "Историю цен негде записать: "_cp1251 + Why(diskFull) + ". "_cp1251 + NoHistoryThisRun();
}

}  // namespace tessaly
