// The break-even price: exact in whole numbers for any fee, checked against the profit it
// promises, both in exact arithmetic and in the overview's own figures.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/failure.h"
#include "calc/break_even.h"
#include "calc/overview_rows.h"
#include "recording_sink.h"

namespace tessaly::test {
namespace {

// The sign of the unit profit after the fee at a selling price, in exact arithmetic:
// price x (10000 - fee) / 10000 - cost / product.
int ProfitSign(std::int64_t price, UnitCostRatio cost, MarketFee fee) {
  const __int128 income =
      static_cast<__int128>(price) * (MarketFee::kWhole - fee.Hundredths()) * cost.Product;
  const __int128 spent = static_cast<__int128>(cost.MaterialCost) * MarketFee::kWhole;
  return income < spent ? -1 : income > spent ? 1 : 0;
}

struct BreakEvenCase {
  const char* name;
  UnitCostRatio cost;
  std::int64_t fee;  // hundredths of a percent
  std::int64_t price;
};

const BreakEvenCase kCases[] = {
    {"worked example, no fee", {800, 150}, 0, 6},
    {"worked example, 5 %", {800, 150}, 500, 6},
    {"worked example, 25 %", {800, 150}, 2500, 8},
    {"worked example, 99.99 %", {800, 150}, 9999, 53334},
    {"cost of 5 a unit exactly, no fee", {750, 150}, 0, 5},
    {"cost of 5 a unit exactly, 50 %", {750, 150}, 5000, 10},
    {"cost of 97 exactly, 3 %", {97 * 150, 150}, 300, 100},
    {"a hundredth of a percent", {10000, 1}, 1, 10002},
    {"unit cost 0", {0, 150}, 0, 0},
    {"unit cost 0, 99.99 %", {0, 150}, 9999, 0},
    {"beyond 64 bits on the way", {6553500000000000, 8}, 9999, 8191875000000000000},
};

TEST(BreakEven, LowestWholePriceThatDoesNotLose) {
  for (const BreakEvenCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const MarketFee fee = MarketFee::FromHundredths(c.fee);
    const std::int64_t price = BreakEvenPrice(c.cost, fee);
    EXPECT_EQ(price, c.price);
    EXPECT_GE(ProfitSign(price, c.cost, fee), 0);
    if (price > 0) {
      EXPECT_LT(ProfitSign(price - 1, c.cost, fee), 0);
    }
  }
}

// The overview's unit profit, a figure in extended precision, agrees: not negative at the
// break-even price, negative one below it.
TEST(BreakEven, OverviewProfitAgrees) {
  for (std::int64_t hundredths : {0, 1, 300, 500, 2500, 5000, 9999}) {
    SCOPED_TRACE(hundredths);
    const MarketFee fee = MarketFee::FromHundredths(hundredths);
    const TRecipe recipe = SoulshotRecipe();
    const CalcEntries entries = ThousandCrystals();
    const std::int64_t price = ComputeOverviewRow(0, recipe, entries, 0, fee).BreakEvenPrice;
    ASSERT_GT(price, 0);
    const auto rowAt = [&](std::int64_t p) {
      return ComputeOverviewRow(0, recipe, entries, static_cast<std::int32_t>(p), fee);
    };
    EXPECT_EQ(rowAt(price).BreakEvenPrice, price);  // whatever the recipe sells at
    EXPECT_GE(rowAt(price).UnitProfit, 0);
    EXPECT_LT(rowAt(price - 1).UnitProfit, 0);
  }
}

// A recipe without a selling price has its break-even price; one whose unit cost cannot be
// formed keeps the failure of its row, as the report's division gives it.
TEST(BreakEven, UnpricedAndFailingRecipes) {
  const OverviewRow unpriced = ComputeOverviewRow(0, SoulshotRecipe(), ThousandCrystals(), {});
  EXPECT_FALSE(unpriced.Priced);
  EXPECT_EQ(unpriced.BreakEvenPrice, 6);

  TRecipe noProduct = SoulshotRecipe();
  noProduct.Product = 0;
  const OverviewRow failed = ComputeOverviewRow(0, noProduct, ThousandCrystals(), 7);
  EXPECT_EQ(failed.FailureMessage, "Floating point division by zero");
  EXPECT_EQ(failed.BreakEvenPrice, 0);
  EXPECT_THROW(BreakEvenPrice({800, 0}, MarketFee()), Failure);
  try {
    BreakEvenPrice({0, 0}, MarketFee());
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Invalid floating point operation");
  }
  // A cost too great for any 64-bit price.
  EXPECT_THROW(BreakEvenPrice({6553500000000000, 1}, MarketFee::FromHundredths(9999)), Failure);
}

}  // namespace
}  // namespace tessaly::test
