// Whole files as bytes, and the test data kept beside the tests.
#pragma once

#include <filesystem>
#include <string>

#include "base/utf8_path.h"

namespace tessaly::test {

// In one piece; throws when the file cannot be read. A file name in a std::string is UTF-8, as
// the program's are.
std::string ReadBytes(const std::filesystem::path& file);
inline std::string ReadBytes(const std::string& fileName) {
  return ReadBytes(PathFromUtf8(fileName));
}
inline std::string ReadBytes(const char* fileName) {
  return ReadBytes(PathFromUtf8(fileName));
}
// Replaces the file's content; throws when it cannot be written.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
inline void WriteBytes(const std::string& fileName, const std::string& bytes) {
  WriteBytes(PathFromUtf8(fileName), bytes);
}
inline void WriteBytes(const char* fileName, const std::string& bytes) {
  WriteBytes(PathFromUtf8(fileName), bytes);
}

// The data files end their lines with CR LF; tests write them with "\n" for readability.
std::string Crlf(const std::string& text);

// A file of tests/fixtures, named below it: "data/config_full.xml".
std::string FixturePath(const std::string& name);
// A sample data file as it ships in examples/.
std::string ExamplePath(const std::string& name);

}  // namespace tessaly::test
