#include "io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

#include "base/failure.h"
#include "io/file_descriptor_posix.h"

namespace tessaly {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows before it reports ELOOP

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a write to fileName would reach: symbolic links followed, dangling ones too,
// so that the link itself stays in place and its target gets the new contents.
std::string FinalTarget(const std::string& fileName) {
  std::string path = fileName;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    if (char resolved[PATH_MAX]; ::realpath(path.c_str(), resolved) != nullptr) return resolved;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
    if (length < 0) throw FileCreateError(fileName, errno);
    const std::string linked(link, static_cast<std::size_t>(length));
    path = linked.starts_with('/') ? linked : FolderOf(path) + "/" + linked;
  }
  throw FileCreateError(fileName, ELOOP);
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The mask can only be read by setting it; the program runs on one thread, so setting it back at
// once disturbs nothing.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The old way, truncating and writing in place: for targets that are no regular file (a
// rename would put a plain file in place of a device or a pipe), and for a folder in which no
// new file may be created although the file itself may be written.
void WriteInPlace(const std::string& fileName, const std::string& target, std::string_view bytes) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) throw FileCreateError(fileName, errno);
  int error = WriteAll(file.get(), bytes);
  if (const int closeError = file.Close(); error == 0) error = closeError;
  if (error != 0) throw FileCreateError(fileName, error);
}

// A temporary file beside the target, removed again unless it has been renamed over it.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target)
      : path_(FolderOf(target) + "/." + BaseNameOf(target) + ".XXXXXX"),
        file_(::mkstemp(path_.data())),
        created_(file_.valid()) {}
  ~TemporaryFile() {
    if (created_ && !renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return created_; }
  int fd() const { return file_.get(); }

  // Closes the file, reporting a delayed write error; gives 0 or the error number.
  int Close() { return file_.Close(); }
  int RenameOver(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  std::string path_;
  FileDescriptor file_;
  bool created_;
  bool renamed_ = false;
};

void SyncFolder(const std::string& folder) {
  const FileDescriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (file.valid()) ::fsync(file.get());  // the rename is done; this only makes it durable sooner
}

// The status of the target that a write may replace, if it exists; throws when it is a folder
// or a file that may not be written (a rename would replace it all the same, so ask first).
std::optional<struct stat> WritableTarget(const std::string& fileName, const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return std::nullopt;
  if (S_ISDIR(status.st_mode)) throw FileCreateError(fileName, EISDIR);
  if (::access(target.c_str(), W_OK) != 0) throw FileCreateError(fileName, errno);
  return status;
}

// A folder that takes no new file still lets a file that may be written be written in place.
bool WritableInPlace(const std::optional<struct stat>& existing, int temporaryError) {
  return existing && (temporaryError == EACCES || temporaryError == EPERM);
}

}  // namespace

void ReplaceFileContents(const std::string& fileName, std::string_view bytes) {
  const std::string target = FinalTarget(fileName);
  const std::optional<struct stat> existing = WritableTarget(fileName, target);
  if (existing && !S_ISREG(existing->st_mode)) return WriteInPlace(fileName, target, bytes);

  TemporaryFile temporary(target);
  if (!temporary.created()) {
    const int error = errno;
    if (WritableInPlace(existing, error)) return WriteInPlace(fileName, target, bytes);
    throw FileCreateError(fileName, error);
  }
  const mode_t mode = existing ? existing->st_mode & 07777 : 0666 & ~CurrentUmask();
  if (::fchmod(temporary.fd(), mode) != 0) throw FileCreateError(fileName, errno);
  if (existing) {
    // Only root may hand a file to another owner; anyone else keeps the file as their own.
    [[maybe_unused]] const int ignored =
        ::fchown(temporary.fd(), existing->st_uid, existing->st_gid);
  }
  if (const int error = WriteAll(temporary.fd(), bytes); error != 0) {
    throw FileCreateError(fileName, error);
  }
  if (::fsync(temporary.fd()) != 0) throw FileCreateError(fileName, errno);
  if (const int error = temporary.Close(); error != 0) throw FileCreateError(fileName, error);
  if (const int error = temporary.RenameOver(target); error != 0) {
    throw FileCreateError(fileName, error);
  }
  SyncFolder(FolderOf(target));
}

void CheckReplaceable(const std::string& fileName) {
  const std::string target = FinalTarget(fileName);
  const std::optional<struct stat> existing = WritableTarget(fileName, target);
  if (existing && !S_ISREG(existing->st_mode)) return;
  const TemporaryFile temporary(target);  // removed again as it goes
  if (const int error = errno; !temporary.created() && !WritableInPlace(existing, error)) {
    throw FileCreateError(fileName, error);
  }
}

}  // namespace tessaly
