/*
 * Feeds BuildReport inputs that make one of its divisions fail, then checks both the failure's
 * message and what the results list holds afterwards. Each table row alters the worked example's
 * recipe and entries, so it states just what differs from them. The two suites separate failures
 * by time: one kind comes once the list is cleared and the recipe line written, the other before
 * the list is touched. A line preset in the sink makes that difference visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/failure.h"
#include "failure_matcher.h"
#include "recording_sink.h"

namespace tessaly {
namespace {

using namespace test;

using Lines = std::vector<std::string>;

struct FailureCase {
  const char* what;
  // Runs after the test's own settings, so a row can override any of them.
  std::function<void(TRecipe&, CalcEntries&)> change;
  const char* message;
};

// GoogleTest finds this through the namespace of FailureCase, so the two must stay together;
// without it a failing row would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.what;
}

const Lines kPreviousReport = {"previous report"};

class DivisionAfterTheRecipeLineTest : public ::testing::TestWithParam<FailureCase> {};

// The failure ends the report after its first line; the results window is not reached.
TEST_P(DivisionAfterTheRecipeLineTest, LeavesTheRecipeLineAlone) {
  const FailureCase& c = GetParam();
  TRecipe recipe = SoulshotRecipe();
  CalcEntries entries = ThousandCrystals();
  // With packs chosen there is more report to come after the batch section, yet the failure must
  // still leave a single line.
  entries.Pack = PackType::PacksOf300;
  c.change(recipe, entries);
  RecordingSink sink;
  // Assigned directly, so the sink's clear count stays at 0 and rawLines stays empty.
  sink.lines = kPreviousReport;
  EXPECT_THAT([&] { BuildReport(recipe, entries, ',', sink); }, FailsWith(c.message)) << c.what;
  // An ASSERT, because the next check indexes the list and must not run on an empty one.
  ASSERT_EQ(sink.lines.size(), 1u) << c.what;
  EXPECT_TRUE(sink.lines[kRecipeLine].starts_with("Рецепт: ")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DivisionAfterTheRecipeLineTest,
    ::testing::Values(FailureCase{"no product, costly materials",
                                  [](TRecipe& r, CalcEntries&) { r.Product = 0; },
                                  "Floating point division by zero"},
                      FailureCase{"no product, free materials",
                                  [](TRecipe& r, CalcEntries& e) {
                                    // In the row above, 6 crystals at 100 and 20 ore at 10 cost
                                    // 800, and 800 / 0 is a division by zero. With every price at
                                    // zero it becomes 0 / 0, which is reported as an invalid
                                    // operation instead.
                                    r.Product = 0;
                                    e.CrystalPrices = {};
                                    e.SoulOrePrice = 0;
                                  },
                                  "Invalid floating point operation"},
                      FailureCase{"no crystals to count crafts in",
                                  [](TRecipe& r, CalcEntries&) { r.Crystals = 0; },
                                  "Division by zero"},
                      FailureCase{"no ore to count crafts in",
                                  [](TRecipe& r, CalcEntries& e) {
                                    r.SoulOre = 0;
                                    // Choosing ore as the counted material makes the recipe's ore
                                    // the divisor, so its crystals can stay at 6.
                                    e.Material = MaterialBox::Ore;
                                  },
                                  "Division by zero"},
                      FailureCase{"no crystals when crystallising",
                                  [](TRecipe& r, CalcEntries& e) {
                                    r.Crystals = 0;
                                    e.Craft = CraftType::CrystallisingItems;
                                    e.Material = MaterialBox::Ore;
                                    // The items get a price and crystals so that their own
                                    // division passes and the recipe's zero crystals are what
                                    // fails.
                                    e.ItemPrice = 1;
                                    e.ItemCrystals = 16;
                                  },
                                  "Division by zero"}));

// Both divisors are zero here, and the message tells which one was reached first. The table's
// suite is registered with the prefix "Table/", so this plain TEST can share its name without a
// clash of fixtures.
TEST(DivisionAfterTheRecipeLineTest, TheProductDivisionComesFirst) {
  TRecipe recipe = SoulshotRecipe();
  recipe.Product = 0;
  recipe.Crystals = 0;
  RecordingSink sink;
  EXPECT_THAT([&] { BuildReport(recipe, ThousandCrystals(), ',', sink); },
              FailsWith("Floating point division by zero"));
  // Zeros are printed as they stand, and the recipe's grade "d" appears in upper case.
  EXPECT_EQ(sink.lines, (Lines{"Рецепт: 0 Crystal: D Grade + 20 Soul Ore = 0 Soulshot: D Grade"}));
}

class ItemDivisionTest : public ::testing::TestWithParam<FailureCase> {};

// Items that give no crystals fail before the previous report is cleared.
TEST_P(ItemDivisionTest, LeavesThePreviousReport) {
  const FailureCase& c = GetParam();
  TRecipe recipe = SoulshotRecipe();
  CalcEntries entries = ThousandCrystals();
  c.change(recipe, entries);
  RecordingSink sink;
  sink.lines = kPreviousReport;
  EXPECT_THAT([&] { BuildReport(recipe, entries, ',', sink); }, FailsWith(c.message)) << c.what;
  // The counter shows that Clear was not called at all, which the lines alone could not prove.
  EXPECT_EQ(sink.clears, 0) << c.what;
  EXPECT_EQ(sink.lines, kPreviousReport) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, ItemDivisionTest,
                         ::testing::Values(FailureCase{"items without crystals",
                                                       [](TRecipe&, CalcEntries& e) {
                                                         e.Craft = CraftType::CrystallisingItems;
                                                         e.ItemPrice = 5;
                                                         e.ItemCount = 3;
                                                         // A price of 5 over no crystals is a nonzero amount
                                                         // divided by zero.
                                                         e.ItemCrystals = 0;
                                                       },
                                                       "Floating point division by zero"},
                                           FailureCase{"no craft type chosen, no items",
                                                       [](TRecipe&, CalcEntries& e) {
                                                         e.Craft = CraftTypeAt(kNoChoice);
                                                         e.ItemPrice = 5;
                                                         // The price and crystals are both nonzero, so it is
                                                         // the count of 0 that turns the division into 0 / 0.
                                                         e.ItemCount = 0;
                                                         e.ItemCrystals = 16;
                                                       },
                                                       "Invalid floating point operation"},
                                           FailureCase{
                                               "no craft type chosen, free items without crystals",
                                               [](TRecipe&, CalcEntries& e) {
                                                 e.Craft = CraftTypeAt(kNoChoice);
                                                 // Free items put zero above the line as well: 0 / 0,
                                                 // unlike the first row's nonzero price.
                                                 e.ItemPrice = 0;
                                                 e.ItemCount = 3;
                                                 e.ItemCrystals = 0;
                                               },
                                               "Invalid floating point operation"}));

}  // namespace
}  // namespace tessaly
