// The recipes of one grade side by side: every moment either's prices moved, each recipe's unit
// profit the overview's row at the prices then, none before its first record or unpriced, and
// the moment of now not recorded.
#include <gtest/gtest.h>

#include "calc/grade_history.h"

namespace tessaly::test {
namespace {

TRecipe Shot(const char* name, std::int64_t product) {
  TRecipe recipe;
  recipe.Name = name;
  recipe.Material = RecipeMaterial::SoulOre;
  recipe.SoulOre = 20;
  recipe.Crystals = 6;
  recipe.Grade = "d";
  recipe.Product = product;
  return recipe;
}

CalcEntries Today() {
  CalcEntries entries;
  entries.MaterialCount = 1000;
  entries.SoulOrePrice = 10;
  entries.CrystalPrices = {100, 250, 480, 900, 1800};
  entries.RopePrices = {2000, 2100, 2500, 2500, 3000};
  return entries;
}

RecipePriceKeys KeysOf(const char* price) {
  return {price, "prices/crystal/d", "prices/soul_ore", "prices/rope_of_magic/d"};
}

double ProfitAt(const TRecipe& recipe, std::int32_t price, std::int32_t crystal,
                std::int32_t ore = 11) {
  CalcEntries entries = Today();
  entries.CrystalPrices[0] = crystal;
  entries.SoulOrePrice = ore;
  return ComputeOverviewRow(0, recipe, entries, price).UnitProfit;
}

TEST(GradeHistory, EachRecipesProfitAtEveryMomentOfEither) {
  const TRecipe first = Shot("Soulshot", 150);
  const TRecipe second = Shot("Greatshot", 100);
  const TRecipe unpriced = Shot("Oddshot", 100);
  // The second's own price is first recorded at 200; the crystal moves at 300.
  const std::vector<PriceChange> changes = {{100, "prices/soulshot/d", 7},
                                            {100, "prices/crystal/d", 90},
                                            {200, "prices/greatshot/d", 12},
                                            {300, "prices/crystal/d", 100},
                                            {400, "prices/other/d", 1}};
  const std::vector<GradeHistoryRecipe> recipes = {
      {0, &first, 7, KeysOf("prices/soulshot/d")},
      {1, &second, 13, KeysOf("prices/greatshot/d")},
      {2, &unpriced, std::nullopt, KeysOf("prices/oddshot/d")}};
  // Today the ore is 11, never recorded, so it holds throughout; and the second's price is 13
  // where the last record has 12: a moment of now.
  CalcEntries entries = Today();
  entries.SoulOrePrice = 11;
  const std::vector<HistoryMoment> moments =
      GradeProfitMoments(recipes, entries, changes, 500, MarketFee{});
  ASSERT_EQ(moments.size(), 4u);
  const std::int64_t times[] = {100, 200, 300, 500};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(moments[k].Time, times[k]);
    ASSERT_EQ(moments[k].Values.size(), 3u);
    EXPECT_FALSE(moments[k].Values[2].has_value()) << k;  // no selling price anywhere
  }
  // The second's price holds its first record (12) before it; the crystal is its first, 90.
  EXPECT_EQ(moments[0].Values[0], ProfitAt(first, 7, 90));
  EXPECT_EQ(moments[0].Values[1], ProfitAt(second, 12, 90));
  EXPECT_EQ(moments[1].Values[0], ProfitAt(first, 7, 90));
  EXPECT_EQ(moments[2].Values[1], ProfitAt(second, 12, 100));
  EXPECT_EQ(moments[3].Values[1], ProfitAt(second, 13, 100));
  EXPECT_TRUE(moments[2].Recorded);
  EXPECT_FALSE(moments[3].Recorded);
}

}  // namespace
}  // namespace tessaly::test
