// Taking a mistaken moment out of the history and putting it back: only the asked keys of that
// moment go, an emptied event goes with them, the restore gives back the same order even after
// later recording, the store compares the next price with what remains, and a refused write
// removes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "history/history_removal.h"
#include "history/price_history.h"
#include "history_file.h"
#include "scratch_folder.h"

namespace tessaly {

bool operator==(const PriceChange& a, const PriceChange& b);
void PrintTo(const PriceChange& change, std::ostream* out);

namespace {

using testing::ElementsAre;

const std::string kOre = "prices/soul_ore";
const std::string kCrystal = "prices/crystal/d";
const std::string kShot = "prices/soulshot/d";
const std::vector<std::string> kAll = {kShot, kCrystal, kOre};

class HistoryRemovalTest : public testing::Test {
 protected:
  HistoryRemovalTest() {
    history.Record({{kShot, 7}, {kCrystal, 100}, {kOre, 10}}, 100);
    history.Record({{kShot, 70}, {kOre, 11}}, 200);  // the slip, beside a true ore price
    history.Record({{kShot, 7}}, 300);
  }

  test::ScratchFolder folder;
  const std::string file = folder.File("history.sqlite");
  PriceHistory history{file};
};

TEST_F(HistoryRemovalTest, OnlyTheAskedPricesOfThatMomentGoAndComeBackInTheirPlace) {
  const std::vector<PriceChange> before = history.ChangesOf(kAll);
  const RemovedEntry removed = history.Remove(200, {kShot, kCrystal});
  ASSERT_EQ(removed.Changes.size(), 1u);
  EXPECT_THAT(history.ChangesOf({kShot}),
              ElementsAre(PriceChange{100, kShot, 7}, PriceChange{300, kShot, 7}));
  EXPECT_THAT(history.ChangesOf({kOre}),
              ElementsAre(PriceChange{100, kOre, 10}, PriceChange{200, kOre, 11}));
  history.Restore(removed);
  EXPECT_EQ(history.ChangesOf(kAll), before);
  EXPECT_TRUE(history.Remove(250, kAll).Empty());  // no moment there
}

TEST_F(HistoryRemovalTest, AnEmptiedEventGoesAndARestoreAfterLaterRecordingKeepsTheOrder) {
  const RemovedEntry removed = history.Remove(300, kAll);
  EXPECT_EQ(test::SqlText(file, "SELECT count(*) FROM event"), "2");
  // The next price is compared with what remains: 70 is the latest now, so 7 is recorded again,
  // in the event id the removal freed.
  EXPECT_EQ(history.Record({{kShot, 7}}, 400), 1u);
  history.Restore(removed);
  EXPECT_THAT(history.ChangesOf({kShot}),
              ElementsAre(PriceChange{100, kShot, 7}, PriceChange{200, kShot, 70},
                          PriceChange{300, kShot, 7}, PriceChange{400, kShot, 7}));
}

TEST_F(HistoryRemovalTest, ARefusedWriteRemovesNothing) {
  test::ExecuteSql(file,
                   "CREATE TRIGGER refuse BEFORE DELETE ON event BEGIN SELECT RAISE(ABORT, 'no'); "
                   "END");
  const std::vector<PriceChange> before = history.ChangesOf(kAll);
  EXPECT_THROW(history.Remove(300, kAll), HistoryFailure);
  EXPECT_EQ(history.ChangesOf(kAll), before);
  // The store goes on serving after the failure.
  EXPECT_EQ(history.Remove(200, {kShot}).Changes.size(), 1u);
}

}  // namespace
}  // namespace tessaly
