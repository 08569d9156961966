// The one converter between the program's 8-bit Windows-1251 texts and Unicode (UTF-8).
//
// Every text inside Tessaly is Windows-1251; it becomes Unicode only where the windows show or
// take it. The table is fixed, so the result does not depend on the platform's code pages.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Windows-1251 bytes to UTF-8. The one byte the code page leaves undefined (0x98) maps to U+0098.
std::string Cp1251ToUtf8(std::string_view text);

// UTF-8 to Windows-1251. A character the code page cannot hold, or a malformed sequence,
// becomes "?".
std::string Utf8ToCp1251(std::string_view text);

// "Выход"_cp1251: a program text written in UTF-8 source, as Windows-1251 bytes.
inline std::string operator""_cp1251(const char* text, std::size_t length) {
  return Utf8ToCp1251({text, length});
}

}  // namespace tessaly
