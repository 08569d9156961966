/*
 * Checks how price changes are stored in a SQLite file and read back. Tests record a set of keyed
 * values at a time, then ask for the changes of chosen keys and compare times, values and order.
 * Some go round the class with plain SQL on the same file, either to plant an older layout or a
 * refusing trigger before the call under test, or to see what was really stored. The fixture gives
 * each test its own scratch folder, so no stored values carry over between tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "history/history_opening.h"
#include "history/history_schema.h"
#include "history/price_history.h"
#include "history_file.h"
#include "scratch_folder.h"

namespace tessaly {

// Kept outside the unnamed namespace because the matchers find it, like PrintTo below, by
// argument-dependent lookup in the namespace of PriceChange.
bool operator==(const PriceChange& a, const PriceChange& b) {
  return a.Time == b.Time && a.Key == b.Key && a.Value == b.Value;
}
void PrintTo(const PriceChange& change, std::ostream* out) {
  *out << change.Time << " " << change.Key << "=" << change.Value;
}

namespace {

using testing::ElementsAre;

const std::string kOre = "prices/soul_ore";
const std::string kCrystal = "prices/crystal/d";
const std::string kShot = "prices/soulshot/d";
// Taken from the schema constant, so the migration tests expect the current version after it is
// raised.
const std::string kVersion = std::to_string(kHistorySchemaVersion);

class PriceHistoryTest : public testing::Test {
 private:
  // Must be declared before file_, whose initializer calls it: members are initialized in
  // declaration order.
  test::ScratchFolder folder_;

 protected:
  const std::string file_ = folder_.File("history.sqlite");
};

TEST_F(PriceHistoryTest, EventsComeBackOldestFirstInTheOrderRecorded) {
  PriceHistory history(file_);
  EXPECT_TRUE(history.Empty());
  EXPECT_EQ(history.Record({{kShot, 30}, {kOre, 7}}, 200), 2u);
  EXPECT_EQ(history.Record({{kOre, 8}}, 100), 1u);  // a clock set back: still sorted by time
  EXPECT_FALSE(history.Empty());
  // Equal times keep the order within the recorded event, not that of the query: kShot comes
  // before kOre at 200 although kOre is asked for first.
  EXPECT_THAT(history.ChangesOf({kOre, kShot}),
              ElementsAre(PriceChange{100, kOre, 8}, PriceChange{200, kShot, 30},
                          PriceChange{200, kOre, 7}));
  EXPECT_THAT(history.ChangesOf({kCrystal}), ElementsAre());
  EXPECT_THAT(history.ChangesOf({}), ElementsAre());
}

TEST_F(PriceHistoryTest, OnlyChangesAreRecorded) {
  PriceHistory history(file_);
  history.Record({{kOre, 7}, {kCrystal, 100}}, 10);
  EXPECT_EQ(history.Record({{kOre, 7}, {kCrystal, 100}}, 20), 0u);
  // Each value is compared with the key's latest one, so only kCrystal, 100 to 90, counts here.
  EXPECT_EQ(history.Record({{kOre, 7}, {kCrystal, 90}}, 30), 1u);
  EXPECT_EQ(history.Record({{kOre, 7}, {kCrystal, 100}}, 40), 1u);  // back to an earlier value
  EXPECT_THAT(history.ChangesOf({kOre, kCrystal}),
              ElementsAre(PriceChange{10, kOre, 7}, PriceChange{10, kCrystal, 100},
                          PriceChange{30, kCrystal, 90}, PriceChange{40, kCrystal, 100}));
  // An event with nothing changed leaves no event behind.
  EXPECT_EQ(test::SqlText(file_, "SELECT count(*) FROM event"), "3");
}

TEST_F(PriceHistoryTest, AReopenedFileContinues) {
  // The temporary is destroyed at the end of this statement, so its history is closed before the
  // next one opens the file.
  PriceHistory(file_).Record({{kOre, 7}}, 10);
  PriceHistory history(file_);
  // The new object knows of 7 only from the file, so kOre is unchanged and just kShot is counted.
  EXPECT_EQ(history.Record({{kOre, 7}, {kShot, 5}}, 20), 1u);
  EXPECT_THAT(history.ChangesOf({kOre, kShot}),
              ElementsAre(PriceChange{10, kOre, 7}, PriceChange{20, kShot, 5}));
  EXPECT_EQ(test::SqlText(file_, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(test::SqlText(file_, "PRAGMA user_version"), kVersion);
}

// A step that fails leaves each statement ready for the next event.
TEST_F(PriceHistoryTest, AnEventTheFileRefusesLeavesTheNextOneRecorded) {
  PriceHistory history(file_);
  history.Record({{kOre, 7}}, 10);
  test::ExecuteSql(file_, R"(CREATE TRIGGER refuse_13 BEFORE INSERT ON price_change
                             WHEN NEW.value = 13 BEGIN SELECT RAISE(ABORT, 'refused'); END)");
  // kShot 30 passes the trigger and kOre 13 aborts. ABORT undoes only its own statement, so Record
  // must roll back the rest; the final list has nothing at time 20.
  EXPECT_THROW(history.Record({{kShot, 30}, {kOre, 13}}, 20), HistoryFailure);
  EXPECT_EQ(history.Record({{kShot, 31}, {kOre, 8}}, 30), 2u);
  EXPECT_THAT(
      history.ChangesOf({kOre, kShot}),
      ElementsAre(PriceChange{10, kOre, 7}, PriceChange{30, kShot, 31}, PriceChange{30, kOre, 8}));
}

// Version 1, as the first release wrote it: one row per change, its time and key on each row.
TEST_F(PriceHistoryTest, AVersion1FileIsMigratedWithItsEvents) {
  test::ExecuteSql(file_, R"(
    CREATE TABLE price_change(time INTEGER NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL);
    INSERT INTO price_change VALUES (10, 'prices/soul_ore', 7), (10, 'prices/soulshot/d', 30),
                                    (20, 'prices/soul_ore', 8);
    PRAGMA user_version = 1;)");
  PriceHistory history(file_);
  EXPECT_EQ(test::SqlText(file_, "PRAGMA user_version"), kVersion);
  // Three rows with two distinct times, 10 and 20, become two events.
  EXPECT_EQ(test::SqlText(file_, "SELECT count(*) FROM event"), "2");
  EXPECT_EQ(history.Record({{kOre, 8}, {kShot, 31}}, 30), 1u);  // the latest values came along
  EXPECT_THAT(history.ChangesOf({kOre, kShot}),
              ElementsAre(PriceChange{10, kOre, 7}, PriceChange{10, kShot, 30},
                          PriceChange{20, kOre, 8}, PriceChange{30, kShot, 31}));
  EXPECT_EQ(test::SqlText(file_, "PRAGMA integrity_check"), "ok");
}

// Version 2, as the release before this one wrote it: each change's time kept in its event only.
TEST_F(PriceHistoryTest, AVersion2FileIsMigratedWithTheTimesOfItsEvents) {
  // Event 2 has the earlier time, as after a clock set back, so order by id and order by time
  // differ.
  test::ExecuteSql(file_, R"(
    CREATE TABLE event(id INTEGER PRIMARY KEY, time INTEGER NOT NULL);
    CREATE TABLE price_key(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE);
    CREATE TABLE price_change(id INTEGER PRIMARY KEY, event INTEGER NOT NULL REFERENCES event(id),
      price_key INTEGER NOT NULL REFERENCES price_key(id), value INTEGER NOT NULL);
    CREATE INDEX price_change_by_key ON price_change(price_key, id, event, value);
    INSERT INTO event VALUES (1, 20), (2, 10);
    INSERT INTO price_key VALUES (1, 'prices/soul_ore'), (2, 'prices/soulshot/d');
    INSERT INTO price_change VALUES (1, 1, 1, 7), (2, 1, 2, 30), (3, 2, 1, 8);
    PRAGMA user_version = 2;)");
  PriceHistory history(file_);
  EXPECT_EQ(test::SqlText(file_, "PRAGMA user_version"), kVersion);
  EXPECT_THAT(
      history.ChangesOf({kOre, kShot}),
      ElementsAre(PriceChange{10, kOre, 8}, PriceChange{20, kOre, 7}, PriceChange{20, kShot, 30}));
  // The latest value goes by recording order, not time: change 3 holds 8 at time 10, while 7 has
  // the later time 20. Comparing with 7 would return 2.
  EXPECT_EQ(history.Record({{kOre, 8}, {kShot, 31}}, 30), 1u);  // 8 was recorded last
  EXPECT_EQ(test::SqlText(file_, "PRAGMA integrity_check"), "ok");
}

TEST_F(PriceHistoryTest, AGoodFileOpensWithoutAMessage) {
  PriceHistory(file_).Record({{kOre, 7}}, 10);
  OpenedHistory opened = OpenPriceHistory(file_);
  ASSERT_NE(opened.History, nullptr);
  EXPECT_EQ(opened.Message, "");
  EXPECT_THAT(opened.History->ChangesOf({kOre}), ElementsAre(PriceChange{10, kOre, 7}));
}

}  // namespace
}  // namespace tessaly
