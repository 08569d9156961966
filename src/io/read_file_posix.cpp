/*
 * Reads a file to its end through one descriptor into a growing buffer, which then passes to the
 * result without a copy; failures become FileOpenError.
 */
#include "io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/failure.h"
#include "io/file_descriptor_posix.h"
#include "io/read_buffer.h"

namespace tessaly {
namespace {

// Reads from the descriptor to its end; gives 0 or the error number.
int ReadToEnd(int fd, ReadBuffer& buffer, std::size_t expected) {
  for (;;) {
    // With no room left, read would be asked for 0 bytes and its 0 would pass for the end.
    buffer.MakeRoom(expected);
    const ssize_t got = ::read(fd, buffer.data.get() + buffer.used, buffer.capacity - buffer.used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    buffer.used += static_cast<std::size_t>(got);
  }
}

}  // namespace

FileBytes ReadWholeFile(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileOpenError(fileName, errno);
  FileDescriptor file(fd);

  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw FileOpenError(fileName, errno);
  if (S_ISDIR(status.st_mode)) throw FileOpenError(fileName, EISDIR);

  ReadBuffer buffer;
  // Pipes and devices give no usable size: 0 starts them at 4096 bytes, doubled when full.
  const std::size_t expected =
      S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
  if (const int error = ReadToEnd(file.get(), buffer, expected); error != 0) {
    throw FileOpenError(fileName, error);
  }
  // Comes before the move, since it may grow and replace data.
  buffer.Terminate();
  FileBytes bytes;
  bytes.data_ = std::move(buffer.data);
  bytes.size_ = buffer.used;
  return bytes;
}

}  // namespace tessaly
