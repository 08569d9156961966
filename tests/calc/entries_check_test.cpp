/*
 * Checks what must hold before a calculation starts: the amounts needed for the chosen way of
 * crafting are filled in, the warning for missing ones reads correctly, and a recipe index leads
 * to a recipe. The completeness rules run as a table of cases through one parameterised test,
 * while the recipe lookup is tried inside and outside its list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/failure.h"
#include "calc/calculation.h"
#include "failure_matcher.h"

namespace tessaly {
namespace {

using test::FailsWith;

struct EntriesCase {
  const char* what;
  CraftType craftType;
  int materialCount;
  int itemCount;
  int itemCrystals;
  int itemPrice;
  bool complete;
};

// googletest finds this by its name and the argument's namespace, and prints a failing case by its
// label instead of as raw bytes.
void PrintTo(const EntriesCase& c, std::ostream* os) {
  *os << c.what;
}

class EntriesCompleteTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(EntriesCompleteTest, ChecksOnlyTheAmountsOfTheChosenCraftType) {
  const EntriesCase& c = GetParam();
  CalcEntries entries;
  entries.Craft = c.craftType;
  entries.MaterialCount = c.materialCount;
  entries.ItemCount = c.itemCount;
  entries.ItemCrystals = c.itemCrystals;
  entries.ItemPrice = c.itemPrice;
  EXPECT_EQ(EntriesComplete(entries), c.complete) << c.what;
}

// Rows that fail have the other craft type's amounts filled in, to show that these cannot stand in
// for a missing one. With no craft type chosen, nothing is required, so all zeros pass.
INSTANTIATE_TEST_SUITE_P(
    Table, EntriesCompleteTest,
    ::testing::Values(
        EntriesCase{"material given", CraftType::FromMaterial, 1, 0, 0, 0, true},
        EntriesCase{"no material", CraftType::FromMaterial, 0, 5, 16, 3, false},
        EntriesCase{"all item fields", CraftType::CrystallisingItems, 0, 1, 16, 1, true},
        EntriesCase{"no item count", CraftType::CrystallisingItems, 1000, 0, 16, 1, false},
        EntriesCase{"no crystals per item", CraftType::CrystallisingItems, 1000, 1, 0, 1, false},
        EntriesCase{"no item price", CraftType::CrystallisingItems, 1000, 1, 16, 0, false},
        EntriesCase{"no craft type chosen", CraftTypeAt(kNoChoice), 0, 0, 0, 0, true}));

TEST(EntriesCompleteTest, PricesOfZeroAreValid) {
  CalcEntries entries;
  entries.Craft = CraftType::FromMaterial;
  entries.MaterialCount = 1000;
  EXPECT_TRUE(EntriesComplete(entries));
}

TEST(IncompleteEntriesWarningTest, IsTheWindows1251Text) {
  EXPECT_EQ(Cp1251ToUtf8(IncompleteEntriesWarning()),
            "Не все необходимые для расчетов данные введены.");
}

TEST(RecipeAtTest, ReturnsTheRecipeAtTheBoxIndex) {
  std::vector<TRecipe> recipes(2);
  recipes[0].Name = "first";
  recipes[1].Name = "second";
  EXPECT_EQ(RecipeAt(recipes, 0).Name, "first");
  EXPECT_EQ(RecipeAt(recipes, 1).Name, "second");
  // Equal addresses prove that the result refers into the caller's vector and is not a copy.
  EXPECT_EQ(&RecipeAt(recipes, 1), &recipes[1]);
}

TEST(RecipeAtTest, FailsWithNoRecipeSelectedOrPastTheEnd) {
  const std::vector<TRecipe> recipes(2);
  // For two recipes the valid indexes are 0 and 1, so 2 is the first past the end.
  for (int index : {-1, 2, 100}) {
    EXPECT_THAT([&] { RecipeAt(recipes, index); },
                FailsWith("List index out of bounds (" + std::to_string(index) + ")"));
  }
  EXPECT_THROW(RecipeAt({}, 0), Failure);
}

}  // namespace
}  // namespace tessaly
