/*
 * The fixed texts are glibc's strerror words for ENOENT and EISDIR.
 */
#include "system_errors.h"

namespace tessaly::test {

std::string NoSuchFileText() {
  return "No such file or directory";
}

std::string FolderAsFileText() {
  return "Is a directory";
}

}  // namespace tessaly::test
