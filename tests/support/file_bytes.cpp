/*
 * Reads and writes whole files in binary mode, so line ends pass unchanged on every system, and
 * turns failed streams into exceptions that name the file.
 */
#include "file_bytes.h"

#include <fstream>
#include <stdexcept>

namespace tessaly::test {

// Read with one call: the large hostile cases read files of a hundred megabytes.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (!stream || error) throw std::runtime_error("cannot read " + Utf8FromPath(file));
  std::string bytes(size, '\0');
  // A file that has become shorter since its size was taken fails this read and throws, rather
  // than leaving zero bytes at the end.
  stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) throw std::runtime_error("cannot read " + Utf8FromPath(file));
  return bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) throw std::runtime_error("cannot write " + Utf8FromPath(file));
}

// Each "\n" gains a "\r" whatever stands before it: "a\nb" becomes "a\r\nb", but text that already
// has CR LF would get a second CR.
std::string Crlf(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

std::string FixturePath(const std::string& name) {
  return TESSALY_TEST_FIXTURES "/" + name;
}

std::string ExamplePath(const std::string& name) {
  return TESSALY_EXAMPLES_DIR "/" + name;
}

}  // namespace tessaly::test
