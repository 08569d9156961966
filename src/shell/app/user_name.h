// Who runs the program, for the names of what is shared by every user of the machine.
#pragma once

#include <QString>

namespace tessaly {

// The user's numeric id on POSIX systems, the logon name on Windows: text that may stand in a
// file name and tells this user's lock and socket from another user's.
QString CurrentUserName();

}  // namespace tessaly
