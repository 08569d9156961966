// A history file that cannot serve gives one message and the run goes on; a damaged one is kept
// aside and a new one begun, while a locked or newer one is left exactly as it is, and one that
// cannot be written is shown as it is. None leaves a file of its own behind.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "history/history_messages.h"
#include "history/history_opening.h"
#include "history/history_schema.h"
#include "history_file.h"
#include "mounted_folder.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kConfig = "<config><prices><soul_ore>7</soul_ore></prices></config>\n";
constexpr int kEvents = 3000;

// A history of a few thousand events: many pages, so half of it is a real loss.
void WriteHistory(const std::string& file) {
  PriceHistory history(file);
  for (int event = 0; event < kEvents; ++event)
    history.Record({{"prices/soul_ore", event}, {"prices/soulshot/d", event * 2}}, event);
}

// The first page of the index that a recipe's changes are read from, overwritten.
void SpoilIndex(const std::string& file) {
  const int page = std::stoi(
      test::SqlText(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'price_change_by_key'"));
  std::string bytes = test::ReadBytes(file);
  bytes.replace(static_cast<std::size_t>(page - 1) * 4096, 4096, 4096, '\x5a');
  test::WriteBytes(file, bytes);
}

class UnusableHistoryTest : public testing::Test {
 protected:
  UnusableHistoryTest() { test::WriteBytes(folder_.Path("config.xml"), kConfig); }

  // The file and config.xml as they were, and nothing set aside or left beside them.
  void ExpectLeftAsItWas(const std::string& bytes, const std::vector<std::string>& entries) {
    EXPECT_EQ(test::ReadBytes(file_), bytes);
    EXPECT_EQ(test::ReadBytes(folder_.Path("config.xml")), kConfig);
    EXPECT_EQ(folder_.Entries(), entries);
  }

  std::vector<std::string> SetAside() const {
    std::vector<std::string> aside;
    for (const std::string& entry : folder_.Entries())
      if (entry.starts_with("history.sqlite.broken-")) aside.push_back(entry);
    return aside;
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

  const std::vector<std::string> aside = SetAside();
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
                    // The whole file is read only after a run that did not end cleanly, whose
                    // WAL is still there.
                    Damage{"PageOverwrittenAndTheLastRunKilled",
                           [](const std::string& file) {
                             WriteHistory(file);
                             std::string bytes = test::ReadBytes(file);
                             bytes.replace(bytes.size() / 2, 4096, 4096, '\x5a');
                             test::WriteBytes(file, bytes);
                             test::WriteBytes(file + "-wal", "");
                           }},
                    Damage{"AnotherProgramsDatabase",
                           [](const std::string& file) {
                             test::ExecuteSql(file,
                                              "CREATE TABLE notes(text TEXT); INSERT INTO notes "
                                              "VALUES ('mine')");
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// The history's file names are UTF-8 on every system: a player's folder of Cyrillic name holds a
// damaged file that is set aside, with its WAL, beside it.
TEST_F(UnusableHistoryTest, ADamagedFileInAFolderOfCyrillicNameIsSetAside) {
  std::filesystem::create_directory(folder_.Path("Цены"));
  const std::string file = folder_.File("Цены/history.sqlite");
  test::WriteBytes(file, std::string(8192, '\x5a'));
  test::WriteBytes(file + "-wal", "");

  OpenedHistory opened = OpenPriceHistory(file);

  ASSERT_NE(opened.History, nullptr);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path("Цены")))
    entries.push_back(Utf8FromPath(entry.path().filename()));
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const std::string& name) {
                            return name.starts_with("history.sqlite.broken-") &&
                                   !name.ends_with("-wal");
                          }),
            1)
      << testing::PrintToString(entries);
}

// After a clean end the opening does not read the whole file; damage is met where a page is read,
// and the next start sets the file aside.
TEST_F(UnusableHistoryTest, DamageMetInUseIsSetAsideAtTheNextStart) {
  WriteHistory(file_);
  SpoilIndex(file_);
  const std::string damaged = test::ReadBytes(file_);
  {
    OpenedHistory opened = OpenPriceHistory(file_);
    ASSERT_NE(opened.History, nullptr);
    EXPECT_EQ(opened.Message, "");
    try {
      opened.History->ChangesOf({"prices/soul_ore"});
      ADD_FAILURE() << "the damage was not met";
    } catch (const HistoryFailure& failure) {
      EXPECT_EQ(failure.what(), DamagedMessage("history.sqlite"));
    }
  }
  EXPECT_TRUE(SetAside().empty());

  OpenedHistory next = OpenPriceHistory(file_);

  const std::vector<std::string> aside = SetAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(next.Message, SetAsideMessage("history.sqlite", aside[0]));
  EXPECT_EQ(test::ReadBytes(folder_.Path(aside[0])).substr(0, damaged.size()), damaged);
  ASSERT_NE(next.History, nullptr);
  EXPECT_TRUE(next.History->Empty());
}

TEST_F(UnusableHistoryTest, ALockedFileIsLeftAsItIs) {
  WriteHistory(file_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string bytes = test::ReadBytes(file_);
  const std::vector<std::string> entries = folder_.Entries();

  OpenedHistory opened = OpenPriceHistory(file_);
  EXPECT_EQ(opened.History, nullptr);
  EXPECT_EQ(opened.Message, LockedMessage("history.sqlite"));
  ExpectLeftAsItWas(bytes, entries);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

TEST_F(UnusableHistoryTest, AFileOfALaterVersionIsLeftAsItIs) {
  WriteHistory(file_);
  test::ExecuteSql(file_, "PRAGMA user_version = " + std::to_string(kHistorySchemaVersion + 1));
  const std::string bytes = test::ReadBytes(file_);
  OpenedHistory opened = OpenPriceHistory(file_);
  EXPECT_EQ(opened.History, nullptr);
  EXPECT_EQ(opened.Message, LaterVersionMessage("history.sqlite"));
  ExpectLeftAsItWas(bytes, {"config.xml", "history.sqlite"});
}

// Root ignores the mode bits, so the folder, or the file alone, is mounted read-only. SQLite
// reads a file beside which it can write through side files it makes there; they go with it.
class ReadOnlyHistoryTest : public UnusableHistoryTest, public testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyHistoryTest, IsShownAndRecordsNothing) {
  const bool wholeFolder = GetParam();
  WriteHistory(file_);
  const std::string bytes = test::ReadBytes(file_);
  test::MountedFolder mount =
      test::MountedFolder::ReadOnly(wholeFolder ? folder_.Path() : folder_.Path("history.sqlite"));
  if (!mount.mounted()) GTEST_SKIP() << "no read-only mount: " << mount.whyNot;

  OpenedHistory opened = OpenPriceHistory(file_);

  ASSERT_NE(opened.History, nullptr);
  EXPECT_FALSE(opened.History->Writable());
  EXPECT_EQ(opened.Message, ShownReadOnlyMessage("history.sqlite", false));
  EXPECT_EQ(opened.History->ChangesOf({"prices/soulshot/d"}).size(), std::size_t{kEvents});
  EXPECT_FALSE(opened.History->Empty());
  EXPECT_EQ(opened.History->Record({{"prices/soul_ore", -1}}, kEvents), 0u);
  opened.History.reset();
  ExpectLeftAsItWas(bytes, {"config.xml", "history.sqlite"});
}

INSTANTIATE_TEST_SUITE_P(Mounts, ReadOnlyHistoryTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Folder" : "FileAlone";
                         });

// No file is named: there is none, and none can be made.
TEST_F(UnusableHistoryTest, AReadOnlyFolderWithoutAHistoryHasNoneThisRun) {
  test::MountedFolder mount = test::MountedFolder::ReadOnly(folder_.Path());
  if (!mount.mounted()) GTEST_SKIP() << "no read-only mount: " << mount.whyNot;
  OpenedHistory opened = OpenPriceHistory(file_);
  EXPECT_EQ(opened.History, nullptr);
  EXPECT_EQ(opened.Message, NoneMadeMessage(false));
  EXPECT_THAT(folder_.Entries(), ElementsAre("config.xml"));
}

// A disk with room for config.xml and not for a history: the history that could not be made
// takes nothing, so every byte that was free is free again.
TEST_F(UnusableHistoryTest, AHistoryWithoutRoomGivesBackWhatItTook) {
  test::MountedFolder mount = test::MountedFolder::Small(folder_.Path(), 24 * 1024);
  if (!mount.mounted()) GTEST_SKIP() << "no small file system: " << mount.whyNot;
  const std::uintmax_t free = std::filesystem::space(folder_.Path()).available;

  OpenedHistory opened = OpenPriceHistory(file_);

  EXPECT_EQ(opened.History, nullptr);
  EXPECT_EQ(opened.Message, NoneMadeMessage(true));
  EXPECT_THAT(folder_.Entries(), ElementsAre("config.xml"));
  EXPECT_EQ(std::filesystem::space(folder_.Path()).available, free);
}

}  // namespace
}  // namespace tessaly
