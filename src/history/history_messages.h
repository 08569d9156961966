// What the player is told when the history file cannot serve. Each message names the file,
// says what happens next and that the prices in config.xml are safe: the history never stands
// between the player and their prices. Windows-1251, like every text inside.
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

}  // namespace tessaly
