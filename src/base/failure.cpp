/*
 * Builds and returns Failure objects, leaving the throw to the caller. The two file errors pass
 * the name through FullPath and the error number through SystemErrorText before joining them.
 */
#include "failure.h"

namespace tessaly {

Failure ConversionError(std::string_view text) {
  return Failure("'" + std::string(text) + "' is not a valid integer value");
}

Failure ListIndexError(long long index) {
  return Failure("List index out of bounds (" + std::to_string(index) + ")");
}

// The error number comes as a parameter, so calls made while building the message cannot overwrite
// it.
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

}  // namespace tessaly
