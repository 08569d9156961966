// The real program left running in the background, as a user leaves a window open, and the
// moments it starts to listen for later starts in its folder.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace tessaly::hostile {

// Started in `folder` with the environment of the test; killed with its process group and
// reaped when it goes, so that no copy outlives its test.
class RunningCopy {
 public:
  RunningCopy(const std::string& program, const std::filesystem::path& folder);
  ~RunningCopy();
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  bool Running();
  // As a crash or the out-of-memory killer ends it: nothing of its own runs on the way out.
  void KillHard();

 private:
  pid_t pid_ = -1;
};

// Watches a folder for the local sockets the program's copies listen at, from the moment it is
// made, so that a socket made before the wait begins is not missed.
class SocketWatch {
 public:
  explicit SocketWatch(const std::filesystem::path& folder);
  ~SocketWatch();
  SocketWatch(const SocketWatch&) = delete;
  SocketWatch& operator=(const SocketWatch&) = delete;

  // Waits until one more socket has appeared and listens, its temporary folder gone (a copy
  // killed before that would leave the folder behind); false when none did within `limit`.
  bool WaitForSocket(std::chrono::seconds limit);

 private:
  int inotify_ = -1;
};

}  // namespace tessaly::hostile
