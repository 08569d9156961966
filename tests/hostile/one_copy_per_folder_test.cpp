// One Tessaly per data folder, through the real program: a second start in a folder where a
// copy runs ends at once with status 0 and leaves every file as it was, a copy that was killed
// leaves no lock that blocks the next start, and copies in different folders run side by side.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <set>

#include "driver_run.h"
#include "running_copy.h"
#include "scratch_folder.h"
#include "spoiled_folder.h"

namespace tessaly::hostile {
namespace {

const std::string kProgram = TESSALY_PROGRAM;
// Generous for a loaded machine under the sanitizers; a copy that runs answers at once.
constexpr std::chrono::seconds kStartLimit{30};

// Every copy of the test keeps its lock and socket in a runtime folder of its own, so that
// tests running side by side never meet.
class OneCopyPerFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::permissions(runtime_.Path(), std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }

  // Starts the program in `folder` and waits until it listens for later starts there.
  std::unique_ptr<RunningCopy> StartFirst(const SpoiledFolder& folder) {
    SocketWatch watch(runtime_.Path());
    auto copy = std::make_unique<RunningCopy>(kProgram, folder.Path());
    EXPECT_TRUE(watch.WaitForSocket(kStartLimit)) << "the copy never listened";
    EXPECT_TRUE(copy->Running());
    return copy;
  }

  // A second start in `folder`: it must end by itself with status 0 and touch no file there.
  void ExpectSecondStartEnds(const SpoiledFolder& folder) {
    const std::optional<std::string> config = Snapshot(folder, "config.xml");
    const std::set<std::string> names = folder.Names();
    DriverLimits limits;
    limits.timeLimit = kStartLimit;
    const DriverRun second = RunDriver(kProgram, folder.Path(), limits);
    EXPECT_TRUE(second.exited && second.exitCode == 0) << second.Describe() << "\n"
                                                       << second.errors;
    EXPECT_EQ(second.errors.find("does not answer"), std::string::npos) << second.errors;
    EXPECT_EQ(Snapshot(folder, "config.xml"), config);
    EXPECT_EQ(folder.Names(), names);
  }

  test::ScratchFolder runtime_;
};

TEST_F(OneCopyPerFolder, SecondStartCallsTheFirstAndEnds) {
  const SpoiledFolder folder;
  auto first = StartFirst(folder);
  ExpectSecondStartEnds(folder);
  ExpectSecondStartEnds(folder);
  EXPECT_TRUE(first->Running());
}

// A lock is stale only when its owner has died, never by its age: a window may stay open for days.
TEST_F(OneCopyPerFolder, LongRunningCopyKeepsItsFolder) {
  const SpoiledFolder folder;
  auto first = StartFirst(folder);
  for (const std::string& name : runtime_.Entries()) {
    std::filesystem::last_write_time(
        runtime_.Path(name),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(72));
  }
  ExpectSecondStartEnds(folder);
  EXPECT_TRUE(first->Running());
}

TEST_F(OneCopyPerFolder, KilledCopyLeavesNoBlockingLock) {
  const SpoiledFolder folder;
  const std::optional<std::string> config = Snapshot(folder, "config.xml");
  auto killed = StartFirst(folder);
  killed->KillHard();
  // The killed copy's lock file and socket stay behind, as after a crash.
  EXPECT_EQ(runtime_.Entries().size(), 2u);

  auto next = StartFirst(folder);
  ExpectSecondStartEnds(folder);
  EXPECT_TRUE(next->Running());
  EXPECT_EQ(Snapshot(folder, "config.xml"), config);
}

TEST_F(OneCopyPerFolder, FoldersRunSideBySide) {
  const SpoiledFolder one;
  const SpoiledFolder other;
  auto first = StartFirst(one);
  auto second = StartFirst(other);
  ExpectSecondStartEnds(one);
  ExpectSecondStartEnds(other);
  EXPECT_TRUE(first->Running());
  EXPECT_TRUE(second->Running());
}

}  // namespace
}  // namespace tessaly::hostile
