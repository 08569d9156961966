// What the player is told when the history file cannot serve. Each message names the file and
// says what becomes of the history this run; none speaks for config.xml, whose save the history
// cannot foresee (a full or read-only disk stops both). Windows-1251, like every text inside.
#pragma once

#include <string>

namespace tessaly {

// The history file's name as the messages show it: the file lies beside config.xml, so its
// own name is enough.
std::string HistoryFileName(const std::string& fileName);

// "Файл истории цен history.sqlite повреждён. ..." (found while the file was in use: it is set
// aside at the next start).
std::string DamagedMessage(const std::string& name);
std::string SetAsideMessage(const std::string& name, const std::string& asideName);
std::string NotSetAsideMessage(const std::string& name);
std::string LockedMessage(const std::string& name);
std::string ReadOnlyMessage(const std::string& name);
std::string DiskFullMessage(const std::string& name);
std::string UnusableMessage(const std::string& name);
std::string LaterVersionMessage(const std::string& name);

// The run's history when nothing can be written where the history lives, in one sentence: none
// ("История цен в этот раз не ведётся."), or the file shown as it is and not added to.
std::string NoHistoryThisRun();
std::string ReadOnlyHistoryThisRun();
// The notices of those two: the file that cannot be written, shown read-only; no file at all
// where none can be made (no file is named, as none exists).
std::string ShownReadOnlyMessage(const std::string& name, bool diskFull);
std::string NoneMadeMessage(bool diskFull);

}  // namespace tessaly
