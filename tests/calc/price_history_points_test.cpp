// The points of a recipe's history against the overview: a table of recorded price changes, each
// point's prices those in force at its moment and its figures the overview's row at those very
// prices, with and without a market fee.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/price_history_points.h"

namespace tessaly::test {
namespace {

// A C-grade Spirit Ore shot.
TRecipe Recipe() {
  TRecipe recipe;
  recipe.Name = "Spiritshot";
  recipe.Material = RecipeMaterial::SpiritOre;
  recipe.SpiritOre = 20;
  recipe.Crystals = 6;
  recipe.Grade = "C";
  recipe.Product = 100;
  recipe.RopeSmallPack = 1;
  recipe.RopeBigPack = 3;
  return recipe;
}

const RecipePriceKeys kKeys = {"prices/spiritshot/c", "prices/crystal/c", "prices/spirit_ore",
                               "prices/rope_of_magic/c"};

// Today's entries: the last prices of the table below.
CalcEntries Today() {
  CalcEntries entries;
  entries.MaterialCount = 1000;
  entries.Pack = PackType::PacksOf300;
  entries.SoulOrePrice = 10;
  entries.SpiritOrePrice = 14;
  entries.TravelCost = 500;
  entries.CrystalPrices = {100, 250, 480, 900, 1800};
  entries.RopePrices = {2000, 2100, 2500, 2500, 3000};
  return entries;
}
constexpr std::int32_t kTodaysPrice = 26;

// The changes, oldest first, with those of other prices among them; the moments 300 and 400 are
// events of several prices.
const std::vector<PriceChange> kChanges = {
    {100, "prices/spiritshot/c", 24},      {100, "prices/crystal/c", 220},
    {100, "prices/spirit_ore", 12},        {100, "prices/rope_of_magic/c", 2000},
    {100, "prices/soul_ore", 10},          {200, "prices/crystal/c", 240},
    {250, "prices/crystal/d", 90},         {300, "prices/spiritshot/c", 25},
    {300, "prices/spirit_ore", 14},        {400, "prices/crystal/c", 250},
    {400, "prices/rope_of_magic/c", 2100}, {500, "prices/spiritshot/c", kTodaysPrice},
};

struct Moment {
  std::int64_t time;
  RecipePrices prices;
};
// The prices in force at each moment that moved one of the recipe's prices (250 moved none).
const std::vector<Moment> kMoments = {
    {100, {24, 220, 12, 2000}}, {200, {24, 240, 12, 2000}}, {300, {25, 240, 14, 2000}},
    {400, {25, 250, 14, 2100}}, {500, {26, 250, 14, 2100}},
};

// The overview's row of the recipe with the main window's prices set to these.
OverviewRow OverviewAt(const RecipePrices& prices, MarketFee fee) {
  CalcEntries entries = Today();
  entries.CrystalPrices[1] = prices.Crystal;
  entries.SpiritOrePrice = prices.Ore;
  entries.RopePrices[1] = prices.Rope;
  return ComputeOverviewRow(0, Recipe(), entries, prices.SellingPrice, fee);
}

// Every figure the window draws or lists, to the last bit.
void ExpectSameFigures(const OverviewRow& point, const OverviewRow& overview) {
  EXPECT_EQ(point.Priced, overview.Priced);
  EXPECT_EQ(point.UnitPrice, overview.UnitPrice);
  EXPECT_EQ(point.NetUnitPrice, overview.NetUnitPrice);
  EXPECT_EQ(point.UnitCost, overview.UnitCost);
  EXPECT_EQ(point.BreakEvenPrice, overview.BreakEvenPrice);
  EXPECT_EQ(point.UnitProfit, overview.UnitProfit);
  EXPECT_EQ(point.BatchProfit, overview.BatchProfit);
  EXPECT_EQ(point.PackProfit, overview.PackProfit);
}

class HistoryPointsTest : public ::testing::TestWithParam<std::int64_t> {
 protected:
  MarketFee Fee() const { return MarketFee::FromHundredths(GetParam()); }
};

TEST_P(HistoryPointsTest, EachPointIsTheOverviewRowAtThePricesInForce) {
  const auto points =
      ComputeHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, kChanges, Fee());
  ASSERT_EQ(points.size(), kMoments.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(kMoments[k].time);
    const HistoryPoint& point = points[k];
    EXPECT_EQ(point.Time, kMoments[k].time);
    EXPECT_EQ(point.Prices.SellingPrice, kMoments[k].prices.SellingPrice);
    EXPECT_EQ(point.Prices.Crystal, kMoments[k].prices.Crystal);
    EXPECT_EQ(point.Prices.Ore, kMoments[k].prices.Ore);
    EXPECT_EQ(point.Prices.Rope, kMoments[k].prices.Rope);
    ASSERT_FALSE(point.Figures.Failed());
    ExpectSameFigures(point.Figures, OverviewAt(kMoments[k].prices, Fee()));
  }
  // The prices of today are the last recorded ones, so the last point is today's row.
  ExpectSameFigures(points.back().Figures,
                    ComputeOverviewRow(0, Recipe(), Today(), kTodaysPrice, Fee()));
}

// Before its first record a price holds that first value; a price never recorded holds today's.
TEST_P(HistoryPointsTest, PricesWithoutAnEarlierRecord) {
  const std::vector<PriceChange> changes = {
      {100, "prices/crystal/c", 220},
      {200, "prices/spiritshot/c", 24},
      {300, "prices/crystal/c", 240},
  };
  const auto points =
      ComputeHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, changes, Fee());
  const RecipePrices expected[] = {{24, 220, 14, 2100}, {24, 220, 14, 2100}, {24, 240, 14, 2100}};
  ASSERT_EQ(points.size(), 3u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(points[k].Prices.SellingPrice, expected[k].SellingPrice);
    EXPECT_EQ(points[k].Prices.Crystal, expected[k].Crystal);
    EXPECT_EQ(points[k].Prices.Ore, expected[k].Ore);
    ExpectSameFigures(points[k].Figures, OverviewAt(expected[k], Fee()));
  }
}

// The main window's prices typed since the last record: one more point, not recorded, that is
// today's row; none where today's prices are the last recorded ones or the recipe has no point.
TEST_P(HistoryPointsTest, ThePointOfNowEndsOnTodaysRow) {
  CalcEntries typed = Today();
  typed.SpiritOrePrice = 15;
  auto points = ComputeHistoryPoints(0, Recipe(), typed, kTodaysPrice, kKeys, kChanges, Fee());
  AddPointOfNow(points, 0, Recipe(), typed, kTodaysPrice, 600, Fee());
  ASSERT_EQ(points.size(), kMoments.size() + 1);
  EXPECT_TRUE(points[kMoments.size() - 1].Recorded);
  EXPECT_EQ(points.back().Time, 600);
  EXPECT_FALSE(points.back().Recorded);
  EXPECT_EQ(points.back().Prices.Ore, 15);
  ExpectSameFigures(points.back().Figures,
                    ComputeOverviewRow(0, Recipe(), typed, kTodaysPrice, Fee()));

  auto unchanged = ComputeHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, kChanges, Fee());
  AddPointOfNow(unchanged, 0, Recipe(), Today(), kTodaysPrice, 600, Fee());
  EXPECT_EQ(unchanged.size(), kMoments.size());
  std::vector<HistoryPoint> none;
  AddPointOfNow(none, 0, Recipe(), typed, kTodaysPrice, 600, Fee());
  EXPECT_TRUE(none.empty());
}

// A window showing the time from some moment on gets the points from the last one at or before
// it, each as the whole history gives it.
TEST_P(HistoryPointsTest, APeriodGetsThePointsFromTheOneInForceAtItsStart) {
  const auto all = ComputeHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, kChanges, Fee());
  const struct {
    std::int64_t from;
    std::int64_t first;  // the first point's moment
  } cases[] = {{kAllTheHistory, 100},
               {50, 100},
               {100, 100},
               {150, 100},
               {300, 300},
               {450, 400},
               {500, 500},
               {600, 500}};
  for (const auto& each : cases) {
    const auto shown =
        ComputeHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, kChanges, Fee(), each.from);
    SCOPED_TRACE(each.from);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().Time, each.first);
    const auto tail = std::find_if(all.begin(), all.end(), [&](const HistoryPoint& point) {
      return point.Time == each.first;
    });
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(all.end() - tail));
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_EQ(shown[k].Time, tail[k].Time);
      EXPECT_EQ(shown[k].Prices.Crystal, tail[k].Prices.Crystal);
      ExpectSameFigures(shown[k].Figures, tail[k].Figures);
    }
  }
}

// The changes as the history reads them for the window, each naming its key by its index among
// the keys asked (other prices' among them), make the very points of the changes by key.
TEST_P(HistoryPointsTest, ChangesNamedByTheirIndexGiveTheSamePoints) {
  const std::vector<std::string> asked = {"prices/soul_ore",  kKeys.Rope,         kKeys.Crystal,
                                          kKeys.SellingPrice, "prices/crystal/d", kKeys.Ore};
  std::vector<AskedPriceChange> changes;
  for (const PriceChange& change : kChanges) {
    const auto key = std::find(asked.begin(), asked.end(), change.Key) - asked.begin();
    changes.push_back({change.Time, static_cast<std::size_t>(key), change.Value});
  }
  for (const std::int64_t from : {kAllTheHistory, std::int64_t{150}, std::int64_t{400}}) {
    SCOPED_TRACE(from);
    const auto byKey =
        ComputeHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, kChanges, Fee(), from);
    std::vector<HistoryPoint> byIndex;
    VisitHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, asked, changes, Fee(), from,
                       [&](const HistoryPoint& point) { byIndex.push_back(point); });
    ASSERT_EQ(byIndex.size(), byKey.size());
    for (std::size_t k = 0; k < byKey.size(); ++k) {
      EXPECT_EQ(byIndex[k].Time, byKey[k].Time);
      EXPECT_TRUE(byIndex[k].Prices.SellingPrice == byKey[k].Prices.SellingPrice &&
                  byIndex[k].Prices.Crystal == byKey[k].Prices.Crystal &&
                  byIndex[k].Prices.Ore == byKey[k].Prices.Ore &&
                  byIndex[k].Prices.Rope == byKey[k].Prices.Rope)
          << k;
      ExpectSameFigures(byIndex[k].Figures, byKey[k].Figures);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fees, HistoryPointsTest, ::testing::Values(0, 500));

TEST(HistoryPoints, NoSellingPriceAnywhereLeavesTheRecipeUnpriced) {
  const std::vector<PriceChange> changes = {{100, "prices/crystal/c", 220}};
  const auto points =
      ComputeHistoryPoints(0, Recipe(), Today(), std::nullopt, kKeys, changes, MarketFee{});
  ASSERT_EQ(points.size(), 1u);
  EXPECT_FALSE(points[0].Prices.SellingPrice.has_value());
  EXPECT_FALSE(points[0].Figures.Priced);
}

// A recipe of no product fails the figures of each point; its prices stay.
TEST(HistoryPoints, AFailingRecipeFailsTheFiguresOfItsPointsAlone) {
  TRecipe broken = Recipe();
  broken.Product = 0;
  const auto points =
      ComputeHistoryPoints(0, broken, Today(), kTodaysPrice, kKeys, kChanges, MarketFee{});
  ASSERT_EQ(points.size(), kMoments.size());
  EXPECT_TRUE(points.front().Figures.Failed());
  EXPECT_EQ(points.front().Prices.Crystal, 220);
}

TEST(HistoryPoints, NoChangeOfTheRecipesPricesGivesNoPoint) {
  const std::vector<PriceChange> others = {{100, "prices/crystal/d", 90},
                                           {200, "prices/soul_ore", 11}};
  EXPECT_TRUE(ComputeHistoryPoints(0, Recipe(), Today(), kTodaysPrice, kKeys, others).empty());
}

}  // namespace
}  // namespace tessaly::test
