// File names are UTF-8 in std::string on every system, as SQLite and the data files' paths want
// them. A std::filesystem::path made from a std::string takes its bytes in the system's narrow
// encoding, which on Windows is the ANSI code page (a Cyrillic folder comes out garbled), so a
// path is made from a file name, and read back, only through these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

inline std::filesystem::path PathFromUtf8(std::string_view fileName) {
  return std::filesystem::path(std::u8string(fileName.begin(), fileName.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace tessaly
