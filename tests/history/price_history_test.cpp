#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "history/history_opening.h"
#include "history/price_history.h"
#include "history_file.h"
#include "scratch_folder.h"

namespace tessaly {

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

class PriceHistoryTest : public testing::Test {
 private:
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
  EXPECT_EQ(history.Record({{kOre, 7}, {kCrystal, 90}}, 30), 1u);
  EXPECT_EQ(history.Record({{kOre, 7}, {kCrystal, 100}}, 40), 1u);  // back to an earlier value
  EXPECT_THAT(history.ChangesOf({kOre, kCrystal}),
              ElementsAre(PriceChange{10, kOre, 7}, PriceChange{10, kCrystal, 100},
                          PriceChange{30, kCrystal, 90}, PriceChange{40, kCrystal, 100}));
  // An event with nothing changed leaves no event behind.
  EXPECT_EQ(test::SqlText(file_, "SELECT count(*) FROM event"), "3");
}

TEST_F(PriceHistoryTest, AReopenedFileContinues) {
  PriceHistory(file_).Record({{kOre, 7}}, 10);
  PriceHistory history(file_);
  EXPECT_EQ(history.Record({{kOre, 7}, {kShot, 5}}, 20), 1u);
  EXPECT_THAT(history.ChangesOf({kOre, kShot}),
              ElementsAre(PriceChange{10, kOre, 7}, PriceChange{20, kShot, 5}));
  EXPECT_EQ(test::SqlText(file_, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(test::SqlText(file_, "PRAGMA user_version"), "2");
}

// Version 1, as the first release wrote it: one row per change, its time and key on each row.
TEST_F(PriceHistoryTest, AVersion1FileIsMigratedWithItsEvents) {
  test::ExecuteSql(file_, R"(
    CREATE TABLE price_change(time INTEGER NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL);
    INSERT INTO price_change VALUES (10, 'prices/soul_ore', 7), (10, 'prices/soulshot/d', 30),
                                    (20, 'prices/soul_ore', 8);
    PRAGMA user_version = 1;)");
  PriceHistory history(file_);
  EXPECT_EQ(test::SqlText(file_, "PRAGMA user_version"), "2");
  EXPECT_EQ(test::SqlText(file_, "SELECT count(*) FROM event"), "2");
  EXPECT_EQ(history.Record({{kOre, 8}, {kShot, 31}}, 30), 1u);  // the latest values came along
  EXPECT_THAT(history.ChangesOf({kOre, kShot}),
              ElementsAre(PriceChange{10, kOre, 7}, PriceChange{10, kShot, 30},
                          PriceChange{20, kOre, 8}, PriceChange{30, kShot, 31}));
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
