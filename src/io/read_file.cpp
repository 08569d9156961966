#include "io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "base/failure.h"
#include "io/file_descriptor.h"

namespace tessaly {
namespace {

// A buffer of chars that grows without setting the new chars first.
struct Buffer {
  ByteBlock data;
  std::size_t capacity = 0;
  std::size_t used = 0;

  void Grow(std::size_t wanted) {
    ByteBlock larger = NewByteBlock(wanted);
    std::copy_n(data.get(), used, larger.get());
    data = std::move(larger);
    capacity = wanted;
  }
};

// Reads from the descriptor to its end; gives 0 or the error number. The expected size is
// one more than the file's size, so that a file that keeps its size is read without growing.
int ReadToEnd(int fd, Buffer& buffer, std::size_t expected) {
  buffer.Grow(std::max<std::size_t>(expected + 1, 4096));
  for (;;) {
    if (buffer.used == buffer.capacity) buffer.Grow(buffer.capacity * 2);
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

  Buffer buffer;
  const std::size_t expected =
      S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
  if (const int error = ReadToEnd(file.get(), buffer, expected); error != 0) {
    throw FileOpenError(fileName, error);
  }
  if (buffer.used == buffer.capacity) buffer.Grow(buffer.capacity + 1);
  buffer.data[buffer.used] = '\0';
  FileBytes bytes;
  bytes.data_ = std::move(buffer.data);
  bytes.size_ = buffer.used;
  return bytes;
}

}  // namespace tessaly
