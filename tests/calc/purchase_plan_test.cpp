// The purchase plan: the fewest whole crafts for a target, checked forward by the batch
// calculation of the report on the plan's own materials, what to buy each way, and its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/failure.h"
#include "calc/batch_figures.h"
#include "calc/purchase_plan.h"
#include "recording_sink.h"

namespace tessaly::test {
namespace {

// The worked example's market: crystals of grade D at 100, Soul Ore at 10, rope at 2000, travel
// 500, a unit sold at 7. The item gives 16 crystals for 1 thousand: 62.5 a crystal, 62 rounded.
PlanEntries Market() {
  PlanEntries entries;
  entries.Prices = {100, 10, 2000, 500, 7};
  entries.Item = {"Sword", 16, 1};
  entries.Source = CrystalSource::Buy;
  return entries;
}

// Units that the report's batch calculation makes of an amount of one material.
std::int64_t ForwardUnits(std::int64_t amount, std::int64_t perCraft) {
  BatchInputs inputs;
  inputs.Product = SoulshotRecipe().Product;
  inputs.MaterialAmount = amount;
  inputs.MaterialPerCraft = perCraft;
  return ComputeBatchFigures(inputs).Quantity;
}

// The crafts that the plan's crystals and ore allow together, with the stock it takes, reach
// the target; those of one craft fewer fall short.
void ExpectForwardCheck(const PurchasePlan& plan, const PlanEntries& entries) {
  const TRecipe recipe = SoulshotRecipe();
  const std::int64_t crystals = plan.CrystalsFromStock + plan.Crystals.Count +
                                plan.Items.Count * entries.Item.CrystalsPerItem;
  const std::int64_t ore = plan.OreFromStock + plan.Ore.Count;
  const std::int64_t made =
      std::min(ForwardUnits(crystals, recipe.Crystals), ForwardUnits(ore, recipe.SoulOre));
  EXPECT_GE(made + plan.UnitsFromStock, plan.TargetUnits);
  if (plan.PackSize != 0) {
    EXPECT_GE((made + entries.Stock.Units) / plan.PackSize, entries.Target.Count);
    EXPECT_GE(
        plan.RopesFromStock + plan.Ropes.Count,
        entries.Target.Count * (plan.PackSize == 300 ? recipe.RopeSmallPack : recipe.RopeBigPack));
  }
  if (plan.Crafts == 0) return;
  const std::int64_t fewer = plan.Crafts - 1;
  const std::int64_t madeFewer = std::min(ForwardUnits(fewer * recipe.Crystals, recipe.Crystals),
                                          ForwardUnits(fewer * recipe.SoulOre, recipe.SoulOre));
  EXPECT_LT(madeFewer + plan.UnitsFromStock, plan.TargetUnits);
}

struct PlanCase {
  const char* name;
  PackType goal;
  std::int64_t count;
  PlanStock stock;
  CrystalSource source;
  std::int64_t crystalPrice;
  CrystallisedItem item;
  // Expected
  std::int64_t crafts;
  std::int64_t crystalsBought;
  std::int64_t itemsCrystallised;
  std::int64_t crystalsLeftOver;
  std::int64_t oreBought;
  std::int64_t ropesBought;
  std::int64_t saving;
};

const CrystallisedItem kSword{"Sword", 16, 1};      // 62 a crystal
const CrystallisedItem kDearSword{"Sword", 16, 3};  // 187.5, 188 a crystal
const CrystallisedItem kNoItem{};

// Each row: the target, the stock (crystals, ore, ropes, units), the source, the crystal's
// market price and the item; then crafts, crystals bought, items crystallised, crystals left
// over, ore bought, ropes bought, and the saving of the cheaper way.
// clang-format off
const PlanCase kPlanCases[] = {
    // Around the craft boundaries: 150 units a craft.
    {"2 crafts exactly",             PackType::None, 300,   {}, CrystalSource::Buy, 100, kSword,   2,   12,  0, 0, 40,   0, 200},
    {"one unit past 2 crafts",       PackType::None, 301,   {}, CrystalSource::Buy, 100, kSword,   3,   18,  0, 0, 60,   0, 200},
    {"one unit short of 2 crafts",   PackType::None, 299,   {}, CrystalSource::Buy, 100, kSword,   2,   12,  0, 0, 40,   0, 200},
    {"1 craft exactly",              PackType::None, 150,   {}, CrystalSource::Buy, 100, kSword,   1,   6,   0, 0, 20,   0, 400},
    {"1 unit",                       PackType::None, 1,     {}, CrystalSource::Buy, 100, kSword,   1,   6,   0, 0, 20,   0, 400},
    {"nothing wanted",               PackType::None, 0,     {}, CrystalSource::Buy, 100, kSword,   0,   0,   0, 0, 0,    0, 0},
    {"166 crafts exactly",           PackType::None, 24900, {}, CrystalSource::Buy, 100, kNoItem,  166, 996, 0, 0, 3320, 0, 0},
    // Stock on hand.
    {"stock above the need",         PackType::None, 300, {1000, 1000, 0, 0}, CrystalSource::Buy, 100, kSword, 2, 0,  0, 0, 0,  0, 0},
    {"part of the crystals held",    PackType::None, 300, {10, 15, 0, 0},     CrystalSource::Buy, 100, kSword, 2, 2,  0, 0, 25, 0, 800},
    {"units held cover the target",  PackType::None, 300, {0, 0, 0, 1000},    CrystalSource::Buy, 100, kSword, 0, 0,  0, 0, 0,  0, 0},
    {"units held cover one craft",   PackType::None, 300, {0, 0, 0, 150},     CrystalSource::Buy, 100, kSword, 1, 6,  0, 0, 20, 0, 400},
    {"units held one short of one craft", PackType::None, 300, {0, 0, 0, 149}, CrystalSource::Buy, 100, kSword, 2, 12, 0, 0, 40, 0, 200},
    // Packs: 1 rope for 300 units, 3 for 1000.
    {"10 packs of 300",  PackType::PacksOf300,  10, {},             CrystalSource::Buy, 100, kNoItem, 20, 120, 0, 0, 400, 10, 0},
    {"1 pack of 300",    PackType::PacksOf300,  1,  {0, 0, 5, 0},   CrystalSource::Buy, 100, kNoItem, 2,  12,  0, 0, 40,  0,  0},
    {"3 packs of 1000",  PackType::PacksOf1000, 3,  {},             CrystalSource::Buy, 100, kNoItem, 20, 120, 0, 0, 400, 9,  0},
    {"1 pack of 1000",   PackType::PacksOf1000, 1,  {0, 0, 1, 100}, CrystalSource::Buy, 100, kNoItem, 6,  36,  0, 0, 120, 2,  0},
    // The crystal source: 12 crystals short cost 1200 bought, 1000 from 1 item (4 left over).
    {"cheaper: crystallise",     PackType::None, 300, {}, CrystalSource::Cheaper,     100, kSword,     2, 0,  1, 4, 40, 0, 200},
    {"crystallise when dearer",  PackType::None, 300, {}, CrystalSource::Crystallise, 100, kDearSword, 2, 0,  1, 4, 40, 0, 1800},
    {"cheaper: buy",             PackType::None, 300, {}, CrystalSource::Cheaper,     100, kDearSword, 2, 12, 0, 0, 40, 0, 1800},
    // Crystallising is cheaper a crystal, but 2 crystals short cost 200 bought, 1000 from an item.
    {"cheaper for this plan: buy", PackType::None, 300, {10, 0, 0, 0}, CrystalSource::Cheaper, 100, kSword, 2, 2, 0, 0, 40, 0, 800},
    {"cheaper without an item: buy", PackType::None, 300, {}, CrystalSource::Cheaper, 100, kNoItem, 2, 12, 0, 0, 40, 0, 0},
    // 48 crystals short: 6000 bought at 125, or 3 items of 2 thousands crystallised.
    {"tie: buy", PackType::None, 1200, {}, CrystalSource::Cheaper, 125, {"Sword", 16, 2}, 8, 48, 0, 0, 160, 0, 0},
};
// clang-format on

TEST(PurchasePlan, FewestWholeCraftsAndWhatToBuy) {
  for (const PlanCase& c : kPlanCases) {
    SCOPED_TRACE(c.name);
    PlanEntries entries = Market();
    entries.Target = {c.goal, c.count};
    entries.Stock = c.stock;
    entries.Source = c.source;
    entries.Prices.Crystal = c.crystalPrice;
    entries.Item = c.item;
    const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
    EXPECT_EQ(plan.Crafts, c.crafts);
    EXPECT_EQ(plan.Crystals.Count, c.crystalsBought);
    EXPECT_EQ(plan.Items.Count, c.itemsCrystallised);
    EXPECT_EQ(plan.Crystallising, c.itemsCrystallised > 0);
    EXPECT_EQ(plan.CrystalsLeftOver, c.crystalsLeftOver);
    EXPECT_EQ(plan.Ore.Count, c.oreBought);
    EXPECT_EQ(plan.Ropes.Count, c.ropesBought);
    EXPECT_EQ(plan.Saving, c.saving);
    EXPECT_EQ(plan.UnitsMade, plan.Crafts * 150);
    EXPECT_EQ(plan.UnitsBeyondTarget, plan.UnitsMade + plan.UnitsFromStock - plan.TargetUnits);
    EXPECT_EQ(plan.UnitsLeftInStock, c.stock.Units - plan.UnitsFromStock);
    // No trip when nothing is bought.
    const bool buys = c.crystalsBought + c.itemsCrystallised + c.oreBought + c.ropesBought > 0;
    EXPECT_EQ(plan.NothingToBuy, !buys);
    EXPECT_EQ(plan.Outlay, plan.Crystals.Cost + plan.Items.Cost + plan.Ore.Cost + plan.Ropes.Cost +
                               (buys ? entries.Prices.Travel : 0));
    ExpectForwardCheck(plan, entries);
  }
}

// What the crystals cost each way, the sale after the fee and the profit, in whole а.
TEST(PurchasePlan, MoneyOfAPlan) {
  PlanEntries entries = Market();
  entries.Target = {PackType::PacksOf300, 10};
  entries.Source = CrystalSource::Cheaper;
  entries.Fee = MarketFee::FromHundredths(500);
  const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
  // 20 crafts: 120 crystals from 8 items (128, 4 left over), 400 ore, 10 ropes.
  EXPECT_EQ(plan.BoughtCrystalPrice, 100);
  EXPECT_EQ(plan.CrystallisedCrystalPrice, 62);
  EXPECT_TRUE(plan.CrystallisingCheaper);
  EXPECT_EQ(plan.Items.Cost, 8000);
  EXPECT_EQ(plan.Saving, 12000 - 8000);
  EXPECT_EQ(plan.Outlay, 8000 + 4000 + 20000 + 500);
  // 10 packs at 300 x 7 + 2000, less 5 %.
  EXPECT_EQ(plan.SaleFee, 2050);
  EXPECT_EQ(plan.SaleValue, 38950);
  EXPECT_EQ(plan.Profit, 38950 - 32500);
  // The plan: 3000 units and 20000 of ropes, less 5 %, against 32500: 4.73... a unit, so 5.
  EXPECT_EQ(plan.BreakEvenPrice, 5);
  // One unit: crystals at 62, (6 x 62 + 200) / 150 = 3.81 a unit, over 0.95: 4.01..., so 5.
  EXPECT_EQ(plan.UnitBreakEvenPrice, 5);

  // The crystallised price of the crafting by crystallising, past what 32 bits hold.
  entries.Item = {"Star", 1, 100000000};
  EXPECT_EQ(ComputePurchasePlan(SoulshotRecipe(), entries).CrystallisedCrystalPrice, 100000000000);
  entries.Item = {"Half", 16, 3};
  EXPECT_EQ(ComputePurchasePlan(SoulshotRecipe(), entries).CrystallisedCrystalPrice, 188);
}

// The plan at a selling price, the rest of the plan as it stands.
PurchasePlan PlanAt(std::int64_t price, PlanEntries entries) {
  entries.Prices.Product = price;
  return ComputePurchasePlan(SoulshotRecipe(), entries);
}

// No stock line: the plan takes nothing from the stock.
constexpr std::int64_t kNoStock = -1;
// No price makes the whole target pay: it all comes from the stock, and its fee outweighs it.
constexpr std::int64_t kUnreachable = -2;

struct BreakEvenCase {
  const char* name;
  PlanTarget target;
  PlanStock stock;
  std::int64_t travel;
  std::int64_t fee;  // hundredths of a percent
  std::int64_t price;
  std::int64_t withStock;
};

// The market above, 150 units a craft of 6 crystals (100) and 20 ore (10), ropes at 2000.
// clang-format off
const BreakEvenCase kBreakEvenCases[] = {
    // 1000 units: 7 crafts, 4200 + 1400 and the travel; the unit's own price is 6.
    {"units, no travel, no fee",        {PackType::None, 1000}, {}, 0,      0,    6, kNoStock},
    {"units, travel",                   {PackType::None, 1000}, {}, 500,    0,    7, kNoStock},
    {"units, travel, 5 %",              {PackType::None, 1000}, {}, 500,    500,  7, kNoStock},
    {"units, dear travel, 25 %",        {PackType::None, 1000}, {}, 100000, 2500, 141, kNoStock},
    {"units, 99.99 %",                  {PackType::None, 1000}, {}, 500,    9999, 61000, kNoStock},
    {"one unit, travel",                {PackType::None, 1},    {}, 500,    0,    1300, kNoStock},
    // 2 crafts and the travel, 2100, are covered to the а. at the price found.
    {"covered exactly, no fee",         {PackType::None, 300},  {}, 500,    0,    7, kNoStock},
    {"covered exactly, 12.5 %",         {PackType::None, 300},  {}, 500,    1250, 8, kNoStock},
    // Ropes are bought and sold with the packs: 1 a pack of 300, 3 of 1000.
    {"packs of 300, travel, 5 %",       {PackType::PacksOf300, 10}, {}, 500, 500, 7, kNoStock},
    {"packs of 1000, travel, 3 %",      {PackType::PacksOf1000, 2}, {}, 500, 300, 7, kNoStock},
    // Stock lowers what is bought now, and so the price that covers the purchase; the whole
    // target with the stock at the market's prices needs more.
    {"packs, ropes held, 5 %",          {PackType::PacksOf1000, 2}, {0, 0, 6, 0}, 500, 500, 1, 7},
    {"packs, ore held, rope bought, 10 %", {PackType::PacksOf300, 1}, {0, 40, 0, 0}, 500, 1000, 8, 9},
    {"units, crystals held, travel",    {PackType::None, 1000}, {42, 0, 0, 0},   500, 0,   2, 7},
    {"units, half the units held",      {PackType::None, 1000}, {0, 0, 0, 500},  500, 500, 4, 8},
    {"every unit held: no outlay",      {PackType::None, 1000}, {0, 0, 0, 1000}, 500, 500, 0, 0},
    {"every material held: no trip",    {PackType::None, 300},  {12, 40, 0, 0},  500, 0,   0, 6},
    {"a pack held whole, 5 %",          {PackType::PacksOf300, 1}, {0, 0, 1, 300}, 500, 500, 0, kUnreachable},
    {"nothing wanted",                  {PackType::None, 0},    {},              500, 500, 0, kNoStock},
};
// clang-format on

// The lowest whole price at which the plan does not lose, and where stock goes in, the lowest at
// which the whole target does not, the stock valued at the market's prices: each profit, with
// travel, ropes, fee and stock as they are, is not negative there and is negative one below.
TEST(PurchasePlan, BreakEvenPricesAreThePlans) {
  for (const BreakEvenCase& c : kBreakEvenCases) {
    SCOPED_TRACE(c.name);
    PlanEntries entries = Market();
    entries.Item = {};
    entries.Target = c.target;
    entries.Stock = c.stock;
    entries.Prices.Travel = c.travel;
    entries.Fee = MarketFee::FromHundredths(c.fee);
    const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
    ASSERT_TRUE(plan.BreakEvenPrice.has_value());
    EXPECT_EQ(*plan.BreakEvenPrice, c.price);
    EXPECT_GE(PlanAt(c.price, entries).Profit, 0);
    if (c.price > 0) {
      EXPECT_LT(PlanAt(c.price - 1, entries).Profit, 0);
    }
    EXPECT_EQ(plan.StockValue != 0, c.withStock != kNoStock);
    if (c.withStock == kUnreachable) {
      EXPECT_EQ(plan.StockBreakEvenPrice, std::nullopt);
      EXPECT_TRUE(plan.StockBreakEvenNeedsUnits);
      EXPECT_LT(PlanAt(1000000, entries).ProfitWithStock, 0);
    } else if (c.withStock != kNoStock) {
      ASSERT_TRUE(plan.StockBreakEvenPrice.has_value());
      EXPECT_EQ(*plan.StockBreakEvenPrice, c.withStock);
      EXPECT_GE(PlanAt(c.withStock, entries).ProfitWithStock, 0);
      if (c.withStock > 0) {
        EXPECT_LT(PlanAt(c.withStock - 1, entries).ProfitWithStock, 0);
      }
    }
  }
}

// The sign of price x units x (10000 - fee) + fixed x (10000 - fee) - outlay x 10000: the
// profit's, in whole numbers wide enough for any 64-bit figure.
int ExactProfitSign(std::int64_t price, std::int64_t units, std::int64_t fixed, std::int64_t outlay,
                    MarketFee fee) {
  const __int128 kept = MarketFee::kWhole - fee.Hundredths();
  const __int128 net = (static_cast<__int128>(price) * units + fixed) * kept;
  const __int128 spent = static_cast<__int128>(outlay) * MarketFee::kWhole;
  return net < spent ? -1 : net > spent ? 1 : 0;
}

// From 10^15 а. up a price has more digits than a double: each break-even price is shown whole
// and is the exact one. One unit of crystals crystallised at 10^8 thousands a crystal, 99.97 %.
TEST(PurchasePlan, BreakEvenPricesAreExactAtAnySize) {
  PlanEntries entries = Market();
  entries.Target = {PackType::None, 1};
  entries.Source = CrystalSource::Crystallise;
  entries.Item = {"Star", 1, 100000000};
  entries.Fee = MarketFee::FromHundredths(9997);
  const auto lineOf = [&](const char* start) {
    const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
    for (const std::string& line : PurchasePlanLines(SoulshotRecipe(), entries, plan, ',')) {
      if (Cp1251ToUtf8(line).starts_with(start)) return Cp1251ToUtf8(line);
    }
    return std::string();
  };
  const std::string space = "\u00A0";
  // 6 crystals at 10^11, 200 of ore and 500 of travel: ceil(600 000 000 700 x 10000 / 3).
  const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
  EXPECT_EQ(plan.Outlay, 600000000700);
  EXPECT_EQ(plan.BreakEvenPrice, 2000000002333334);
  EXPECT_EQ(lineOf("Безубыточная цена: "), "Безубыточная цена: 2" + space + "000" + space + "000" +
                                               space + "002" + space + "333" + space + "334а.");
  EXPECT_EQ(ExactProfitSign(2000000002333334, 1, 0, plan.Outlay, entries.Fee), 1);
  EXPECT_EQ(ExactProfitSign(2000000002333333, 1, 0, plan.Outlay, entries.Fee), -1);
  // (600 000 000 200 / 150) x 10000 / 3 for one unit of one craft.
  EXPECT_EQ(plan.UnitBreakEvenPrice, 13333333337778);

  // With the ore held: the purchase of 600 000 000 500, the whole target of 600 000 000 700.
  entries.Stock.Ore = 20;
  const PurchasePlan held = ComputePurchasePlan(SoulshotRecipe(), entries);
  EXPECT_EQ(held.BreakEvenPrice, 2000000001666667);
  EXPECT_EQ(held.StockBreakEvenPrice, 2000000002333334);
  EXPECT_EQ(lineOf("Безубыточная цена закупки: "), "Безубыточная цена закупки: 2" + space + "000" +
                                                       space + "000" + space + "001" + space +
                                                       "666" + space + "667а.");
  EXPECT_EQ(lineOf("Безубыточная цена с учётом запаса: "),
            "Безубыточная цена с учётом запаса: 2" + space + "000" + space + "000" + space + "002" +
                space + "333" + space + "334а.");
  EXPECT_EQ(ExactProfitSign(2000000001666667, 1, 0, held.Outlay, entries.Fee), 1);
  EXPECT_EQ(ExactProfitSign(2000000001666666, 1, 0, held.Outlay, entries.Fee), -1);
}

// A break-even price past 64 bits leaves the plan whole and says so on its own line.
TEST(PurchasePlan, BreakEvenPriceBeyond64Bits) {
  PlanEntries entries = Market();
  entries.Target = {PackType::None, 1};
  entries.Prices.Travel = 9000000000000000000;
  entries.Fee = MarketFee::FromHundredths(9999);
  const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
  EXPECT_FALSE(plan.BreakEvenPrice.has_value());
  EXPECT_EQ(plan.UnitBreakEvenPrice, 53334);
  const std::vector<std::string> lines = PurchasePlanLines(SoulshotRecipe(), entries, plan, ',');
  EXPECT_EQ(Cp1251ToUtf8(lines.at(lines.size() - 4)),
            "Безубыточная цена: слишком велика для расчета.");
}

// What buying now earns, and what the trip earns once the stock it uses is counted at the
// market's prices: materials at their prices, units at the selling price after the fee.
TEST(PurchasePlan, StockIsValuedAtTheMarketsPrices) {
  PlanEntries entries = Market();
  entries.Target = {PackType::PacksOf300, 2};
  entries.Stock = {
      10,
      15,
      1,
      100,
  };
  entries.Fee = MarketFee::FromHundredths(1000);
  const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
  // 600 units less the 100 held: 4 crafts, 24 crystals and 80 ore, 2 ropes.
  EXPECT_EQ(plan.Outlay, 14 * 100 + 65 * 10 + 1 * 2000 + 500);
  EXPECT_EQ(plan.SaleValue, (600 * 7 + 2 * 2000) * 0.9L);
  EXPECT_EQ(plan.Profit, plan.SaleValue - plan.Outlay);
  EXPECT_EQ(plan.StockValue, 10 * 100 + 15 * 10 + 1 * 2000 + 100 * 7 * 0.9L);
  EXPECT_EQ(plan.ProfitWithStock, plan.Profit - plan.StockValue);
  EXPECT_EQ(plan.UnitsBeyondTarget, 100);
  EXPECT_EQ(plan.UnitsLeftInStock, 0);

  // Units held beyond the target stay in stock, apart from the units made beyond it.
  entries.Target = {PackType::None, 250};
  entries.Stock = {0, 0, 0, 400};
  const PurchasePlan covered = ComputePurchasePlan(SoulshotRecipe(), entries);
  EXPECT_EQ(covered.Crafts, 0);
  EXPECT_EQ(covered.UnitsBeyondTarget, 0);
  EXPECT_EQ(covered.UnitsLeftInStock, 150);
  EXPECT_TRUE(covered.NothingToBuy);
  EXPECT_EQ(covered.Outlay, 0);
  EXPECT_EQ(covered.Profit, 250 * 7 * 0.9L);
  EXPECT_EQ(covered.ProfitWithStock, 0);
}

std::string FailureOf(const TRecipe& recipe, const PlanEntries& entries) {
  try {
    ComputePurchasePlan(recipe, entries);
  } catch (const Failure& failure) {
    return Cp1251ToUtf8(failure.what());
  }
  return {};
}

TEST(PurchasePlan, TargetsNoCraftCanReach) {
  PlanEntries entries = Market();
  entries.Target = {PackType::None, 300};
  TRecipe noProduct = SoulshotRecipe();
  noProduct.Product = 0;
  EXPECT_EQ(FailureOf(noProduct, entries), "Рецепт не дает продукта: цель недостижима.");
  TRecipe noGrade = SoulshotRecipe();
  noGrade.Grade.clear();
  EXPECT_EQ(FailureOf(noGrade, entries),
            "У рецепта не указан грейд: не выбрать цены кристаллов и Rope of Magic.");

  entries.Source = CrystalSource::Crystallise;
  for (const CrystallisedItem& item : {CrystallisedItem{"Sword", 0, 1}, {"Sword", 16, 0}}) {
    entries.Item = item;
    EXPECT_EQ(FailureOf(SoulshotRecipe(), entries),
              "Для кристаллизации укажите предмет: сколько кристаллов он дает и его цену.");
  }
  // No crystal short: no item needed.
  entries.Stock.Crystals = 12;
  EXPECT_EQ(FailureOf(SoulshotRecipe(), entries), "");

  entries = Market();
  entries.Stock.Ore = -1;
  EXPECT_EQ(FailureOf(SoulshotRecipe(), entries),
            "Количества и цены плана не могут быть отрицательными.");
  // Units held that cover the target need no craft, whatever the recipe yields.
  entries = Market();
  entries.Target = {PackType::None, 300};
  entries.Stock.Units = 300;
  EXPECT_EQ(FailureOf(noProduct, entries), "");
  const PurchasePlan covered = ComputePurchasePlan(noProduct, entries);
  const std::vector<std::string> lines = PurchasePlanLines(noProduct, entries, covered, ',');
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Покупать ничего не нужно."_cp1251), lines.end());
  entries.Stock.Units = 299;
  EXPECT_EQ(FailureOf(noProduct, entries), "Рецепт не дает продукта: цель недостижима.");

  entries = Market();
  entries.Target = {PackType::PacksOf1000, 1LL << 50};
  EXPECT_EQ(FailureOf(SoulshotRecipe(), entries), "Числа плана слишком велики для расчета.");
}

std::vector<std::string> Lines(const PlanEntries& entries) {
  const PurchasePlan plan = ComputePurchasePlan(SoulshotRecipe(), entries);
  std::vector<std::string> lines;
  for (const std::string& line : PurchasePlanLines(SoulshotRecipe(), entries, plan, ',')) {
    lines.push_back(Cp1251ToUtf8(line));
  }
  return lines;
}

TEST(PurchasePlan, LinesReadTopToBottom) {
  PlanEntries entries = Market();
  entries.Target = {PackType::PacksOf300, 10};
  entries.Stock = {6, 0, 0, 100};
  entries.Source = CrystalSource::Cheaper;
  entries.Fee = MarketFee::FromHundredths(525);
  const std::vector<std::string> expected = {
      "Цель: 10 упаковок по 300 шт. = 3000 Soulshot: D Grade",
      "Из запаса: 100 Soulshot: D Grade, 6 Crystal: D Grade",
      "Крафтов: 20, получится 3000 шт., сверх цели 100 шт.",
      "Для крафта понадобится 120 Crystal: D Grade и 400 Soul Ore.",
      "Для упаковки понадобится 10 Rope of Magic: D Grade.",
      "Кристаллизовать: 8 Sword по 1к. = 8к., останется 14 Crystal: D Grade",
      "Купить: 400 Soul Ore по 10а. = 4к.",
      "Купить: 10 Rope of Magic: D Grade по 2000а. = 20к.",
      "Дорога: 0,5к.",
      "Всего затрат: 32,5к.",
      "Продажа после комиссии 5,25 %: 38,85к. (комиссия 2,15к.)",
      "Прибыль от закупки: 6,35к.",
      "Прибыль с учётом запаса: 5,08к. (запас по рыночной цене 1,26к.)",
      "Безубыточная цена закупки: 5а.",
      "Безубыточная цена с учётом запаса: 6а.",
      "Безубыточная цена одной единицы (без дороги и Rope of Magic): 5а.",
      "Кристалл: купить 100а., кристаллизовать 62а.",
      "Дешевле кристаллизовать: экономия 3,4к.",
  };
  EXPECT_EQ(Lines(entries), expected);

  entries = Market();
  entries.Target = {PackType::None, 300};
  entries.Stock = {100, 100, 0, 0};
  entries.Item = {};
  const std::vector<std::string> covered = {
      "Цель: 300 Soulshot: D Grade",
      "Из запаса: 12 Crystal: D Grade, 40 Soul Ore",
      "Крафтов: 2, получится 300 шт.",
      "Для крафта понадобится 12 Crystal: D Grade и 40 Soul Ore.",
      "Покупать ничего не нужно.",
      "Всего затрат: 0к.",
      "Продажа: 2,1к.",
      "Прибыль от закупки: 2,1к.",
      "Прибыль с учётом запаса: 0,5к. (запас по рыночной цене 1,6к.)",
      "Безубыточная цена закупки: 0а.",
      "Безубыточная цена с учётом запаса: 6а.",
      "Безубыточная цена одной единицы (без дороги и Rope of Magic): 6а.",
      "Кристалл: купить 100а.",
  };
  EXPECT_EQ(Lines(entries), covered);

  // Large figures have their thousands set apart; four digits stay whole.
  entries = Market();
  entries.Target = {PackType::None, 39999900};
  entries.Stock = {0, 0, 0, 1000};
  entries.Item = {};
  const std::vector<std::string> grouped = Lines(entries);
  const std::string space = "\u00A0";
  EXPECT_EQ(grouped.at(0), "Цель: 39" + space + "999" + space + "900 Soulshot: D Grade");
  EXPECT_EQ(grouped.at(1), "Из запаса: 1000 Soulshot: D Grade");
  EXPECT_EQ(grouped.at(2), "Крафтов: 266" + space + "660, получится 39" + space + "999" + space +
                               "000 шт., сверх цели 100 шт.");
  EXPECT_EQ(grouped.at(4), "Купить: 1" + space + "599" + space +
                               "960 Crystal: D Grade по 100а. = 159" + space + "996к.");
}

}  // namespace
}  // namespace tessaly::test
