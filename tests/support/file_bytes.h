// Whole files as bytes, and the test data kept beside the tests.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly::test {

// In one piece; throws when the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Replaces the file's content; throws when it cannot be written.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// The data files end their lines with CR LF; tests write them with "\n" for readability.
std::string Crlf(const std::string& text);

// A file of tests/fixtures, named below it: "data/config_full.xml".
std::string FixturePath(const std::string& name);
// A sample data file as it ships in examples/.
std::string ExamplePath(const std::string& name);

}  // namespace tessaly::test
