#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/failure.h"
#include "base/wide_text_windows.h"
#include "io/atomic_file.h"
#include "io/file_handle_windows.h"

namespace tessaly {
namespace {

// The names a temporary file tries before the folder is taken to refuse new files: another
// writer's file of the same name is met seldom, a folder full of them never.
constexpr int kTemporaryNameTries = 100;

[[noreturn]] void ThrowCreateError(const std::string& fileName, DWORD error) {
  throw FileCreateError(fileName, static_cast<int>(error));
}

// The path from the drive's root: wine's ReplaceFileW refuses a relative one with
// ERROR_DIRECTORY, and the program names config.xml relative to the working folder.
std::wstring FullPath(const std::wstring& path) {
  const DWORD length = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = ::GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
  if (written == 0 || written >= length) return path;
  full.resize(written);
  return full;
}

// The file that a write to fileName would reach: a symbolic link or a junction followed, so that
// the link stays in place and its target gets the new contents. A dangling link is replaced.
std::wstring FinalTarget(const std::string& fileName) {
  std::wstring path = FullPath(Utf8ToWide(fileName));
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return path;
  }
  const FileHandle file(::CreateFileW(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return path;
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()), 0);
    if (length == 0) ThrowCreateError(fileName, ::GetLastError());
    if (length < final.size()) return final.substr(0, length);
    final.resize(length);  // the length with its terminating NUL
  }
}

std::wstring FolderOf(const std::wstring& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? L"." : folder.wstring();
}

DWORD WriteAll(HANDLE file, std::string_view bytes) {
  constexpr std::size_t kLargestWrite = std::size_t{1} << 30;  // WriteFile counts in 32 bits
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto wanted = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
    if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr)) return ::GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    bytes.remove_prefix(written);
  }
  return 0;
}

// The old way, truncating and writing in place, for a folder in which no new file may be created
// although the file itself may be written.
void WriteInPlace(const std::string& fileName, const std::wstring& target, std::string_view bytes) {
  FileHandle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) ThrowCreateError(fileName, ::GetLastError());
  DWORD error = WriteAll(file.get(), bytes);
  if (error == 0 && !::FlushFileBuffers(file.get())) error = ::GetLastError();
  if (const DWORD closeError = file.Close(); error == 0) error = closeError;
  if (error != 0) ThrowCreateError(fileName, error);
}

// Creates a file under a name not yet taken that starts with `stem`; gives its handle, or
// INVALID_HANDLE_VALUE and the error code.
HANDLE CreateUnderFreshName(const std::wstring& stem, std::wstring& path, DWORD& error) {
  const unsigned long long seed = ::GetTickCount64() ^ ::GetCurrentProcessId();
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    path = stem + std::to_wstring((seed + static_cast<unsigned>(attempt)) % 1000000);
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN, nullptr);
    error = file == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// A hidden temporary file beside the target, removed again unless it has been moved over it.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::wstring& target)
      : file_(CreateUnderFreshName(
            FolderOf(target) + L"\\." + std::filesystem::path(target).filename().wstring() + L".",
            path_, error_)),
        created_(file_.valid()) {}
  ~TemporaryFile() {
    if (created_ && !moved_) {
      if (file_.valid()) file_.Close();
      ::DeleteFileW(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return created_; }
  DWORD error() const { return error_; }  // why it was not created
  HANDLE handle() const { return file_.get(); }

  // Flushes the bytes to the disk and closes the file; gives 0 or the error code.
  DWORD FlushAndClose() {
    DWORD error = ::FlushFileBuffers(file_.get()) ? 0 : ::GetLastError();
    if (const DWORD closeError = file_.Close(); error == 0) error = closeError;
    return error;
  }

  // Puts the file in the target's place with the target's attributes; the hidden mark goes.
  // ReplaceFileW keeps the old file's security and streams; without an old file the move is
  // written through before it returns.
  DWORD MoveOver(const std::wstring& target, std::optional<DWORD> targetAttributes) {
    ::SetFileAttributesW(path_.c_str(), targetAttributes.value_or(FILE_ATTRIBUTE_NORMAL));
    bool moved = false;
    if (targetAttributes) {
      moved = ::ReplaceFileW(target.c_str(), path_.c_str(), nullptr,
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
      // The old file is gone but the new one kept its name: the move below finishes the job.
      if (!moved && ::GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) return ::GetLastError();
    }
    if (!moved) {
      moved = ::MoveFileExW(path_.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      if (!moved) return ::GetLastError();
    }
    moved_ = true;
    return 0;
  }

 private:
  std::wstring path_;
  DWORD error_ = 0;
  FileHandle file_;
  bool created_;
  bool moved_ = false;
};

// The attributes of the target that a write may replace, if it exists; throws when it is a folder
// or a file that may not be written (read-only, refused by its security, or held open by another
// program that lets nobody write it), since a move would replace it all the same.
std::optional<DWORD> WritableTarget(const std::string& fileName, const std::wstring& target) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    ThrowCreateError(fileName, ERROR_ACCESS_DENIED);
  }
  const FileHandle probe(::CreateFileW(target.c_str(), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!probe.valid()) ThrowCreateError(fileName, ::GetLastError());
  return attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_REPARSE_POINT);
}

// A folder that takes no new file still lets a file that may be written be written in place.
bool WritableInPlace(const std::optional<DWORD>& existing, DWORD temporaryError) {
  return existing && temporaryError == ERROR_ACCESS_DENIED;
}

}  // namespace

void ReplaceFileContents(const std::string& fileName, std::string_view bytes) {
  const std::wstring target = FinalTarget(fileName);
  const std::optional<DWORD> existing = WritableTarget(fileName, target);

  TemporaryFile temporary(target);
  if (!temporary.created()) {
    if (WritableInPlace(existing, temporary.error())) return WriteInPlace(fileName, target, bytes);
    ThrowCreateError(fileName, temporary.error());
  }
  if (const DWORD error = WriteAll(temporary.handle(), bytes); error != 0) {
    ThrowCreateError(fileName, error);
  }
  if (const DWORD error = temporary.FlushAndClose(); error != 0) ThrowCreateError(fileName, error);
  if (const DWORD error = temporary.MoveOver(target, existing); error != 0) {
    ThrowCreateError(fileName, error);
  }
}

void CheckReplaceable(const std::string& fileName) {
  const std::wstring target = FinalTarget(fileName);
  const std::optional<DWORD> existing = WritableTarget(fileName, target);
  const TemporaryFile temporary(target);  // removed again as it goes
  if (!temporary.created() && !WritableInPlace(existing, temporary.error())) {
    ThrowCreateError(fileName, temporary.error());
  }
}

}  // namespace tessaly
