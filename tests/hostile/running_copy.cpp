#include "running_copy.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace tessaly::hostile {
namespace {

using Clock = std::chrono::steady_clock;

std::runtime_error SystemError(const std::string& call) {
  return std::runtime_error(call + ": " + std::strerror(errno));
}

void Reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

RunningCopy::RunningCopy(const std::string& program, const std::filesystem::path& folder) {
  pid_ = ::fork();
  if (pid_ < 0) throw SystemError("fork");
  if (pid_ == 0) {
    ::setpgid(0, 0);  // its own process group, so that a kill reaches whatever it started
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::setpgid(pid_, pid_);  // also here, so that the group exists whichever side runs first
}

RunningCopy::~RunningCopy() {
  KillHard();
}

bool RunningCopy::Running() {
  if (pid_ < 0) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
  pid_ = -1;
  return false;
}

// Reaped at once: a process that has ended but is not yet reaped still counts as alive to the
// next start's look at the lock.
void RunningCopy::KillHard() {
  if (pid_ < 0) return;
  ::kill(-pid_, SIGKILL);
  Reap(pid_);
  pid_ = -1;
}

SocketWatch::SocketWatch(const std::filesystem::path& folder)
    : inotify_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
  if (inotify_ < 0) throw SystemError("inotify_init1");
  // A socket open to its user alone is bound in a temporary folder beside its place, moved into
  // place, and the folder is removed once the socket listens.
  if (::inotify_add_watch(inotify_, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE) < 0)
    throw SystemError("inotify_add_watch");
}

SocketWatch::~SocketWatch() {
  ::close(inotify_);
}

bool SocketWatch::WaitForSocket(std::chrono::seconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  bool socketInPlace = false;
  int temporaryFolders = 0;
  for (;;) {
    if (socketInPlace && temporaryFolders == 0) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd watched{inotify_, POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
      throw SystemError("poll");
    alignas(inotify_event) std::array<char, 4096> buffer;
    const ssize_t got = ::read(inotify_, buffer.data(), buffer.size());
    if (got < 0 && errno != EAGAIN && errno != EINTR) throw SystemError("read");
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      const std::string_view name(event->len > 0 ? event->name : "");
      if (event->mask & IN_ISDIR) {
        temporaryFolders += (event->mask & IN_CREATE) ? 1 : ((event->mask & IN_DELETE) ? -1 : 0);
      } else if (name.ends_with(".socket")) {
        socketInPlace = true;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace tessaly::hostile
