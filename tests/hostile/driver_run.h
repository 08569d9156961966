// One run of the driver as a separate process, watched from outside: how it ended, what it
// printed, and whether it had to be killed.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::hostile {

struct DriverLimits {
  // The largest file the process may write (RLIMIT_FSIZE), as on a disk that is about to fill;
  // SIGXFSZ is ignored, so a write beyond it fails with EFBIG instead of killing the process.
  std::optional<rlim_t> fileSize;
  // A run still going after this long hangs: it is killed and counts as a failure.
  std::chrono::seconds timeLimit{60};
};

struct DriverRun {
  bool hung = false;
  bool exited = false;  // ended through exit, not by a signal
  int exitCode = -1;
  int signal = 0;
  std::vector<std::string> lines;  // the standard output, line by line
  std::string errors;              // the standard error, for the failure report
  double seconds = 0;

  std::string Describe() const;  // how the run ended, for a failure message
};

// Runs `program` with `folder` as its working folder on Qt's offscreen platform.
DriverRun RunDriver(const std::string& program, const std::filesystem::path& folder,
                    const DriverLimits& limits);

}  // namespace tessaly::hostile
