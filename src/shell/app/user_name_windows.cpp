#include <windows.h>

#include "shell/app/user_name.h"

namespace tessaly {

// A logon name has at most 256 characters (UNLEN in lmcons.h).
constexpr DWORD kMaxUserName = 256;

QString CurrentUserName() {
  wchar_t name[kMaxUserName + 1];
  DWORD length = kMaxUserName + 1;
  if (!::GetUserNameW(name, &length)) return QStringLiteral("user");
  // The length counts the closing zero.
  return QString::fromWCharArray(name, static_cast<int>(length) - 1);
}

}  // namespace tessaly
