#include <windows.h>

#include "base/failure.h"
#include "system_errors.h"

namespace tessaly::test {

std::string NoSuchFileText() {
  return SystemErrorText(ERROR_FILE_NOT_FOUND);
}

// Windows refuses to open a folder as a file as it refuses a file one may not open.
std::string FolderAsFileText() {
  return SystemErrorText(ERROR_ACCESS_DENIED);
}

}  // namespace tessaly::test
