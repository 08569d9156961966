// A recipe's prices of one piece: the rule that reads them from the entries and its inverse
// that writes them back, for each ore and grade.
#include <gtest/gtest.h>

#include "calc/plan_prices.h"
#include "recording_sink.h"

namespace tessaly::test {
namespace {

CalcEntries EveryPriceApart() {
  CalcEntries entries;
  entries.SoulOrePrice = 11;
  entries.SpiritOrePrice = 12;
  entries.CrystalPrices = {101, 102, 103, 104, 105};
  entries.RopePrices = {2001, 2002, 2003, 2004, 2005};
  return entries;
}

bool SamePrices(const CalcEntries& one, const CalcEntries& other) {
  return one.SoulOrePrice == other.SoulOrePrice && one.SpiritOrePrice == other.SpiritOrePrice &&
         one.CrystalPrices == other.CrystalPrices && one.RopePrices == other.RopePrices;
}

TEST(PiecePrices, TheRuleAndItsInverseAgree) {
  struct Case {
    RecipeMaterial material;
    const char* grade;
    PiecePrices read;
  };
  const Case cases[] = {
      {RecipeMaterial::SoulOre, "d", {101, 11, 2001}},
      {RecipeMaterial::SpiritOre, "C", {102, 12, 2002}},
      {RecipeMaterial::SoulOre, "s", {105, 11, 2005}},
      {RecipeMaterial::SpiritOre, "x", {0, 12, 0}},  // no grade of that letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    TRecipe recipe = SoulshotRecipe();
    recipe.Material = c.material;
    recipe.SpiritOre = recipe.SoulOre;
    recipe.Grade = c.grade;
    const CalcEntries entries = EveryPriceApart();
    const PiecePrices read = PiecePricesFor(recipe, entries);
    EXPECT_EQ(read.Crystal, c.read.Crystal);
    EXPECT_EQ(read.Ore, c.read.Ore);
    EXPECT_EQ(read.Rope, c.read.Rope);
    EXPECT_TRUE(SamePrices(WithPiecePrices(entries, recipe, read), entries));

    const CalcEntries written = WithPiecePrices(entries, recipe, {7, 8, 9});
    const PiecePrices back = PiecePricesFor(recipe, written);
    EXPECT_EQ(back.Ore, 8);
    const bool graded = c.read.Crystal != 0;
    EXPECT_EQ(back.Crystal, graded ? 7 : 0);
    EXPECT_EQ(back.Rope, graded ? 9 : 0);
    // The other ore and the other grades keep their prices.
    CalcEntries others = written;
    others.SoulOrePrice = entries.SoulOrePrice;
    others.SpiritOrePrice = entries.SpiritOrePrice;
    EXPECT_EQ(WithPiecePrices(others, recipe, read).CrystalPrices, entries.CrystalPrices);
    EXPECT_EQ(PlanPricesFor(recipe, written).Ore, 8);
  }
}

}  // namespace
}  // namespace tessaly::test
