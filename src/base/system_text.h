// Texts that the operating system gives: its descriptions of errors and the paths of files. They
// are in the encoding of the user's locale (UTF-8 nearly always) or Windows' wide text, not in
// Windows-1251, and become Windows-1251 here, once, where they enter the program. Each system has
// its half: system_text_posix.cpp, system_text_windows.cpp.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// A text of the system in the encoding of the current locale (LC_CTYPE; on Windows the ANSI code
// page), as Windows-1251; a character that the code page cannot hold becomes "?". The C locale's
// ASCII is taken as UTF-8: a file name with bytes beyond ASCII is the file system's own, which is
// UTF-8 by convention.
std::string SystemTextToCp1251(std::string_view text);

}  // namespace tessaly
