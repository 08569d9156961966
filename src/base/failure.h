// The one error type of Tessaly, and the messages of the failures the program meets.
//
// A failure travels as an exception up to the edge of the handler that the user started, where
// the default error handler shows its message once. All messages are Windows-1251 bytes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaly {

// A failure of an operation: it ends the operation and every handler it runs inside.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

// A start-up condition that ends the program: a data file is missing or holds no data.
// Kept apart from Failure so that the start-up can tell the two kinds of outcome apart.
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

// "'%s' is not a valid integer value"
Failure ConversionError(std::string_view text);
// "List index out of bounds (%d)"
Failure ListIndexError(long long index);
// Cannot open file "%s". %s -- full path, then the system's description of errnum: an errno
// value on POSIX, a GetLastError code on Windows.
Failure FileOpenError(const std::string& fileName, int errnum);
// Cannot create file "%s". %s
Failure FileCreateError(const std::string& fileName, int errnum);
// The three ways a division of the calculation can fail.
Failure IntegerDivisionByZero();
Failure FloatDivisionByZero();
Failure InvalidFloatOperation();

// The absolute form of a file name (UTF-8, or the locale's encoding on POSIX), as the file
// messages show it: in Windows-1251, in the system's own form (C:\folder\file on Windows).
std::string FullPath(const std::string& fileName);
// The system's description of an error number, in Windows-1251, without trailing blanks and
// full stops.
std::string SystemErrorText(int errnum);

}  // namespace tessaly
