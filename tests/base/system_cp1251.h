// The system's own Windows-1251 converter (glibc's iconv, Windows' code page 1251), as the
// reference for the program's table.
#pragma once

#include <string>

namespace tessaly::test {

std::string SystemCp1251ToUtf8(const std::string& bytes);
std::string SystemUtf8ToCp1251(const std::string& utf8);

}  // namespace tessaly::test
