#include "failure.h"

#include <cstring>
#include <filesystem>

#include "base/system_text.h"

namespace tessaly {

Failure ConversionError(std::string_view text) {
  return Failure("'" + std::string(text) + "' is not a valid integer value");
}

Failure ListIndexError(long long index) {
  return Failure("List index out of bounds (" + std::to_string(index) + ")");
}

Failure FileOpenError(const std::string& fileName, int errnum) {
  return Failure("Cannot open file \"" + FullPath(fileName) + "\". " + SystemErrorText(errnum));
}

Failure FileCreateError(const std::string& fileName, int errnum) {
  return Failure("Cannot create file \"" + FullPath(fileName) + "\". " + SystemErrorText(errnum));
}

Failure IntegerDivisionByZero() {
  return Failure("Division by zero");
}
Failure FloatDivisionByZero() {
  return Failure("Floating point division by zero");
}
Failure InvalidFloatOperation() {
  return Failure("Invalid floating point operation");
}

std::string FullPath(const std::string& fileName) {
  std::error_code ignored;
  auto absolute = std::filesystem::absolute(fileName, ignored);
  return SystemTextToCp1251(ignored ? fileName : absolute.lexically_normal().string());
}

std::string SystemErrorText(int errnum) {
  std::string text = SystemTextToCp1251(std::strerror(errnum));
  while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
  return text;
}

}  // namespace tessaly
