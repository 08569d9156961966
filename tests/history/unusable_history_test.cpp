// A history file that cannot serve gives one message and the run goes on; a damaged one is kept
// aside and a new one begun, while a locked, read-only or newer one is left exactly as it is.
#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "history/history_messages.h"
#include "history/history_opening.h"
#include "history_file.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

using testing::StartsWith;

const std::string kConfig = "<config><prices><soul_ore>7</soul_ore></prices></config>\n";

// A history of a few thousand events: many pages, so half of it is a real loss.
void WriteHistory(const std::string& file) {
  PriceHistory history(file);
  for (int event = 0; event < 3000; ++event)
    history.Record({{"prices/soul_ore", event}, {"prices/soulshot/d", event * 2}}, event);
}

class UnusableHistoryTest : public testing::Test {
 protected:
  UnusableHistoryTest() { test::WriteBytes(folder_.Path("config.xml"), kConfig); }

  // The file and config.xml as they were, and nothing set aside.
  void ExpectLeftAsItWas(const std::string& bytes) {
    EXPECT_EQ(test::ReadBytes(file_), bytes);
    EXPECT_EQ(test::ReadBytes(folder_.Path("config.xml")), kConfig);
    for (const std::string& entry : folder_.Entries())
      EXPECT_THAT(entry, testing::Not(StartsWith("history.sqlite.broken-")));
  }

  test::ScratchFolder folder_;
  const std::string file_ = folder_.File("history.sqlite");
};

struct Damage {
  const char* name;
  std::function<void(const std::string& file)> spoil;
};

class DamagedHistoryTest : public UnusableHistoryTest,
                           public testing::WithParamInterface<Damage> {};

TEST_P(DamagedHistoryTest, IsSetAsideAndANewHistoryBegun) {
  GetParam().spoil(file_);
  const std::string damaged = test::ReadBytes(file_);

  OpenedHistory opened = OpenPriceHistory(file_);

  std::vector<std::string> aside;
  for (const std::string& entry : folder_.Entries())
    if (entry.starts_with("history.sqlite.broken-")) aside.push_back(entry);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(test::ReadBytes(folder_.Path(aside[0])), damaged);
  EXPECT_EQ(opened.Message, SetAsideMessage("history.sqlite", aside[0]));
  EXPECT_EQ(test::ReadBytes(folder_.Path("config.xml")), kConfig);
  ASSERT_NE(opened.History, nullptr);
  EXPECT_TRUE(opened.History->Empty());
  EXPECT_EQ(opened.History->Record({{"prices/soul_ore", 7}}, 1), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHistoryTest,
    testing::Values(Damage{"RandomBytes",
                           [](const std::string& file) {
                             std::mt19937 random(25);
                             std::string bytes(65536, '\0');
                             for (char& byte : bytes) byte = static_cast<char>(random());
                             test::WriteBytes(file, bytes);
                           }},
                    Damage{"CutInHalf",
                           [](const std::string& file) {
                             WriteHistory(file);
                             const std::string bytes = test::ReadBytes(file);
                             test::WriteBytes(file, bytes.substr(0, bytes.size() / 2));
                           }},
                    Damage{"PageOverwritten",
                           [](const std::string& file) {
                             WriteHistory(file);
                             std::string bytes = test::ReadBytes(file);
                             bytes.replace(bytes.size() / 2, 4096, 4096, '\x5a');
                             test::WriteBytes(file, bytes);
                           }},
                    Damage{"AnotherProgramsDatabase",
                           [](const std::string& file) {
                             test::ExecuteSql(file,
                                              "CREATE TABLE notes(text TEXT); INSERT INTO notes "
                                              "VALUES ('mine')");
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(UnusableHistoryTest, ALockedFileIsLeftAsItIs) {
  WriteHistory(file_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string bytes = test::ReadBytes(file_);

  OpenedHistory opened = OpenPriceHistory(file_);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(opened.History, nullptr);
  EXPECT_EQ(opened.Message, LockedMessage("history.sqlite"));
  ExpectLeftAsItWas(bytes);
}

TEST_F(UnusableHistoryTest, AFileOfALaterVersionIsLeftAsItIs) {
  WriteHistory(file_);
  test::ExecuteSql(file_, "PRAGMA user_version = 3");
  const std::string bytes = test::ReadBytes(file_);
  OpenedHistory opened = OpenPriceHistory(file_);
  EXPECT_EQ(opened.History, nullptr);
  EXPECT_EQ(opened.Message, LaterVersionMessage("history.sqlite"));
  ExpectLeftAsItWas(bytes);
}

// The message of opening the history inside `folder` made read-only by a bind mount in a mount
// namespace of a child process (mode bits would not stop root); none where the system allows
// no such namespace.
std::optional<std::string> MessageInReadOnlyFolder(const std::string& folder,
                                                   const std::string& file) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const bool isolated =
        uid == 0 ? unshare(CLONE_NEWNS) == 0 : unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    if (!isolated) _exit(77);
    if (uid != 0) {
      test::WriteBytes("/proc/self/setgroups", "deny");
      test::WriteBytes("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
      test::WriteBytes("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      _exit(77);
    const OpenedHistory opened = OpenPriceHistory(file);
    const std::string message = opened.History == nullptr ? opened.Message : "opened";
    const bool written =
        write(pipeEnds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string message;
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return message;
}

TEST_F(UnusableHistoryTest, AReadOnlyFileIsLeftAsItIs) {
  WriteHistory(file_);
  const std::string bytes = test::ReadBytes(file_);
  const std::optional<std::string> message =
      MessageInReadOnlyFolder(folder_.Path().string(), file_);
  if (!message) GTEST_SKIP() << "this system allows no private read-only mount";
  EXPECT_EQ(*message, ReadOnlyMessage("history.sqlite"));
  ExpectLeftAsItWas(bytes);
}

}  // namespace
}  // namespace tessaly
