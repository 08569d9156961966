/*
 * Runs a program in a forked child and collects its standard output, standard error and way of
 * ending under one deadline. The parent builds the environment and both pipes before the fork; the
 * child then changes folder, applies the limit and execs. The parent drains both pipes together
 * until they close, and only then polls for the exit status. If either step reaches the deadline,
 * it kills the child's process group and waits for the status before filling in the result.
 */
#include "driver_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tessaly::hostile {
namespace {

using Clock = std::chrono::steady_clock;

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int fds[2];
  // Close-on-exec drops the original descriptors at exec, while the copies made by dup2 lack the
  // flag and stay open as the driver's output.
  if (::pipe2(fds, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe: " + std::string(strerror(errno)));
  return {fds[0], fds[1]};
}

// Everything the child needs is prepared before the fork: after it, only calls that are safe
// between fork and exec.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The 16 characters compared include the equals sign; an inherited entry is dropped so that
    // the one added below is the only one.
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) environment.emplace_back(*entry);
  }
  environment.emplace_back("QT_QPA_PLATFORM=offscreen");
  return environment;
}

[[noreturn]] void BecomeDriver(const std::string& program, const std::filesystem::path& folder,
                               const DriverLimits& limits, const Pipe& out, const Pipe& err,
                               char* const* environment) {
  ::setpgid(0, 0);  // its own process group, so that a kill reaches whatever it started
  if (::chdir(folder.c_str()) != 0) ::_exit(126);
  if (limits.fileSize) {
    const rlimit limit{*limits.fileSize, *limits.fileSize};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    ::signal(SIGXFSZ, SIG_IGN);  // stays ignored across exec
  }
  ::dup2(out.write, STDOUT_FILENO);
  ::dup2(err.write, STDERR_FILENO);
  // execve does no PATH search, and a relative program path would be resolved against the new
  // working folder. Setup failures end with 126 and a failed exec with 127, which the parent sees
  // as ordinary exit codes.
  const std::array<char*, 2> arguments{const_cast<char*>(program.c_str()), nullptr};
  ::execve(program.c_str(), arguments.data(), environment);
  ::_exit(127);
}

// Reads both pipes until they close or the deadline passes; false at the deadline.
bool Drain(int out, int err, std::string& outText, std::string& errText,
           Clock::time_point deadline) {
  std::array<pollfd, 2> watched{pollfd{out, POLLIN, 0}, pollfd{err, POLLIN, 0}};
  std::array<std::string*, 2> texts{&outText, &errText};
  int open = 2;
  while (open > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The remaining time is cut to whole milliseconds, so 0.7 ms left counts as 0 and ends the
    // wait. A poll that times out finds no events and comes back here.
    if (left.count() <= 0) return false;
    const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll: " + std::string(strerror(errno)));
    }
    for (std::size_t k = 0; k < watched.size(); ++k) {
      // Tests for any event, not just POLLIN: a closed pipe may report only POLLHUP, and the read
      // must still happen to see the end.
      if (watched[k].fd < 0 || watched[k].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = ::read(watched[k].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[k]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
        watched[k].fd = -1;
        --open;
      }
    }
  }
  return true;
}

// Waits for the process to end until the deadline; false at the deadline.
bool Reap(pid_t pid, int& status, Clock::time_point deadline) {
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR)
      throw std::runtime_error("waitpid: " + std::string(strerror(errno)));
    // Checked after waitpid, so a child that has already ended is collected even when the deadline
    // has passed.
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string DriverRun::Describe() const {
  std::ostringstream text;
  // Tested first, because a killed run also carries a signal in its status.
  if (hung) {
    text << "hung: killed after " << seconds << " s";
  } else if (exited) {
    text << "exit code " << exitCode << " after " << seconds << " s";
  } else {
    text << "killed by signal " << signal << " (" << strsignal(signal) << ") after " << seconds
         << " s";
  }
  return text.str();
}

DriverRun RunDriver(const std::string& program, const std::filesystem::path& folder,
                    const DriverLimits& limits) {
  std::vector<std::string> environment = ChildEnvironment();
  std::vector<char*> environmentPointers;
  // These pointers refer into the strings of environment, which must stay unchanged until the
  // fork.
  for (std::string& entry : environment) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);

  const Pipe out = MakePipe();
  const Pipe err = MakePipe();
  const Clock::time_point start = Clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork: " + std::string(strerror(errno)));
  if (pid == 0) BecomeDriver(program, folder, limits, out, err, environmentPointers.data());
  ::setpgid(pid, pid);  // also here, so that the group exists whichever side runs first
  ::close(out.write);
  ::close(err.write);

  DriverRun run;
  std::string outText;
  const Clock::time_point deadline = start + limits.timeLimit;
  int status = 0;
  run.hung =
      !Drain(out.read, err.read, outText, run.errors, deadline) || !Reap(pid, status, deadline);
  if (run.hung) {
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(out.read);
  ::close(err.read);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.exited = WIFEXITED(status);
  run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  run.lines = LinesOf(outText);
  return run;
}

}  // namespace tessaly::hostile
