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
    EXPECT_EQ(plan.UnitsBeyondTarget, plan.UnitsMade + c.stock.Units - plan.TargetUnits);
    EXPECT_EQ(plan.Outlay, plan.Crystals.Cost + plan.Items.Cost + plan.Ore.Cost + plan.Ropes.Cost +
                               entries.Prices.Travel);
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
  // Crystals at 62: (6 x 62 + 200) / 150 = 3.81 a unit, over 0.95: 4.01..., so 5.
  EXPECT_EQ(plan.BreakEvenPrice, 5);

  // The crystallised price of the crafting by crystallising, past what 32 bits hold.
  entries.Item = {"Star", 1, 100000000};
  EXPECT_EQ(ComputePurchasePlan(SoulshotRecipe(), entries).CrystallisedCrystalPrice, 100000000000);
  entries.Item = {"Half", 16, 3};
  EXPECT_EQ(ComputePurchasePlan(SoulshotRecipe(), entries).CrystallisedCrystalPrice, 188);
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
            "У рецепта не указан грейд: не выбрать цены кристаллов и веревок.");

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
      "Цель: 10 пакетов по 300 шт. = 3000 Soulshot: D Grade",
      "Из запаса: 100 Soulshot: D Grade, 6 Crystal: D Grade",
      "Крафтов: 20, получится 3000 шт., сверх цели 100 шт.",
      "Для крафта понадобится 120 Crystal: D Grade и 400 Soul Ore.",
      "Для упаковки понадобится 10 Rope of Magic: D Grade.",
      "Кристаллизовать: 8 Sword по 1к. = 8к., останется 14 Crystal: D Grade",
      "Купить: 400 Soul Ore по 10а. = 4к.",
      "Купить: 10 Rope of Magic: D Grade по 2000а. = 20к.",
      "Дорога: 0,5к.",
      "Всего затрат: 32,5к.",
      "Продажа после комиссии 5,25%: 38,85к. (комиссия 2,15к.)",
      "Прибыль: 6,35к.",
      "Безубыточная цена: 5а.",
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
      "Дорога: 0,5к.",
      "Всего затрат: 0,5к.",
      "Продажа: 2,1к.",
      "Прибыль: 1,6к.",
      "Безубыточная цена: 6а.",
      "Кристалл: купить 100а.",
  };
  EXPECT_EQ(Lines(entries), covered);
}

}  // namespace
}  // namespace tessaly::test
