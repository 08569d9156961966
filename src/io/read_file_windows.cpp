#include <windows.h>

#include <algorithm>

#include "base/failure.h"
#include "base/wide_text_windows.h"
#include "io/file_handle_windows.h"
#include "io/read_buffer.h"
#include "io/read_file.h"

namespace tessaly {
namespace {

// ReadFile counts in 32 bits.
constexpr std::size_t kLargestRead = std::size_t{1} << 30;

// Reads from the handle to its end; gives 0 or the error code.
DWORD ReadToEnd(HANDLE file, ReadBuffer& buffer, std::size_t expected) {
  for (;;) {
    buffer.MakeRoom(expected);
    const auto wanted = static_cast<DWORD>(std::min(buffer.capacity - buffer.used, kLargestRead));
    DWORD got = 0;
    if (!::ReadFile(file, buffer.data.get() + buffer.used, wanted, &got, nullptr)) {
      return ::GetLastError();
    }
    if (got == 0) return 0;
    buffer.used += got;
  }
}

}  // namespace

// The file is read as bytes: CR LF stays as it is. Others may read, write, rename or delete it
// meanwhile, as they may on POSIX.
FileBytes ReadWholeFile(const std::string& fileName) {
  const std::wstring path = Utf8ToWide(fileName);
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw FileOpenError(fileName, ERROR_ACCESS_DENIED);  // what opening a folder gives
  }
  FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) throw FileOpenError(fileName, static_cast<int>(::GetLastError()));

  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) {
    throw FileOpenError(fileName, static_cast<int>(::GetLastError()));
  }
  ReadBuffer buffer;
  if (const DWORD error = ReadToEnd(file.get(), buffer, static_cast<std::size_t>(size.QuadPart));
      error != 0) {
    throw FileOpenError(fileName, static_cast<int>(error));
  }
  buffer.Terminate();
  FileBytes bytes;
  bytes.data_ = std::move(buffer.data);
  bytes.size_ = buffer.used;
  return bytes;
}

}  // namespace tessaly
