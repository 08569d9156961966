// The plan from a sum and from the stock: the largest target whose outlay fits (or that buys
// nothing), each found plan the very plan of that target typed in, and one unit or pack more
// over the sum or needing a purchase.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "calc/budget_plan.h"
#include "calc/russian_plural.h"
#include "recording_sink.h"

namespace tessaly::test {
namespace {

// Crystals of grade D at 100, Soul Ore at 10, rope at 2000, travel 500, a unit sold at 7: one
// craft of 150 units takes 600 of crystals and 200 of ore, so k crafts cost 500 + 800 k bought.
PlanEntries Market() {
  PlanEntries entries;
  entries.Prices = {100, 10, 2000, 500, 7};
  entries.Source = CrystalSource::Buy;
  entries.Fee = MarketFee::FromHundredths(500);
  return entries;
}

const CrystallisedItem kSword{"Sword", 16, 1};  // 16 crystals for 1000

// The found plan is the plan of its target typed in, figure for figure and line for line, and
// the plan of one unit or pack more does not fit.
void ExpectTheTypedPlan(const BudgetPlan& found, bool fits(const PurchasePlan&, std::int64_t)) {
  const TRecipe recipe = SoulshotRecipe();
  const PurchasePlan typed = ComputePurchasePlan(recipe, found.Entries);
  EXPECT_EQ(found.Plan.Crafts, typed.Crafts);
  EXPECT_EQ(found.Plan.Outlay, typed.Outlay);
  EXPECT_EQ(found.Plan.Profit, typed.Profit);
  if (found.Outcome == BudgetPlanOutcome::Planned) {
    const std::vector<std::string> lines = BudgetPlanLines(recipe, found, ',');
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              PurchasePlanLines(recipe, found.Entries, typed, ','));
  }
  EXPECT_TRUE(fits(typed, found.Budget));
  PlanEntries more = found.Entries;
  ++more.Target.Count;
  const PurchasePlan next = ComputePurchasePlan(recipe, more);
  EXPECT_FALSE(fits(next, found.Budget));
  EXPECT_EQ(found.NextOutlay, next.Outlay);
}

bool WithinBudget(const PurchasePlan& plan, std::int64_t budget) {
  return plan.Outlay <= budget;
}

bool BuysNothing(const PurchasePlan& plan, std::int64_t) {
  return plan.NothingToBuy;
}

struct BudgetCase {
  const char* name;
  PackType pack;
  PlanStock stock;
  CrystalSource source;
  CrystallisedItem item;
  std::int64_t budget;
  // Expected
  BudgetPlanOutcome outcome;
  std::int64_t count;  // units or packs
};

constexpr auto kPlanned = BudgetPlanOutcome::Planned;
constexpr auto kBelowTravel = BudgetPlanOutcome::BelowTravel;
constexpr auto kBelowOneStep = BudgetPlanOutcome::BelowOneStep;
constexpr auto kPastLimit = BudgetPlanOutcome::PastTargetLimit;
constexpr auto kBuy = CrystalSource::Buy;

// clang-format off
const BudgetCase kBudgetCases[] = {
    // 3 crafts cost 2900 exactly.
    {"3 crafts exactly",            PackType::None, {}, kBuy, {}, 2900, kPlanned, 450},
    {"one below 3 crafts",          PackType::None, {}, kBuy, {}, 2899, kPlanned, 300},
    {"one above 3 crafts",          PackType::None, {}, kBuy, {}, 2901, kPlanned, 450},
    {"1 craft exactly",             PackType::None, {}, kBuy, {}, 1300, kPlanned, 150},
    {"the travel alone",            PackType::None, {}, kBuy, {}, 500,  kBelowOneStep, 0},
    {"one below one craft",         PackType::None, {}, kBuy, {}, 1299, kBelowOneStep, 0},
    {"below the travel",            PackType::None, {}, kBuy, {}, 499,  kBelowTravel, 0},
    {"nothing",                     PackType::None, {}, kBuy, {}, 0,    kBelowTravel, 0},
    // 10 crystals held: craft 1 costs 200 of ore, craft 2 buys 2 crystals, craft 3 six.
    {"stock: 2 crafts exactly",     PackType::None, {10, 0, 0, 0}, kBuy, {}, 1100, kPlanned, 300},
    {"stock: one below 2 crafts",   PackType::None, {10, 0, 0, 0}, kBuy, {}, 1099, kPlanned, 150},
    // 100 units held come first: the target is those and the crafts' units.
    {"units held and 1 craft",      PackType::None, {0, 0, 0, 100}, kBuy, {}, 1300, kPlanned, 250},
    {"units held, below one craft", PackType::None, {0, 0, 0, 100}, kBuy, {}, 1299, kBelowOneStep, 100},
    // Crystallising: 2 crafts take 1 item (1900 in all), 3 take 2 (3100).
    {"crystallise: 2 crafts",       PackType::None, {}, CrystalSource::Crystallise, kSword, 1900, kPlanned, 300},
    {"crystallise: below 3 crafts", PackType::None, {}, CrystalSource::Crystallise, kSword, 3099, kPlanned, 300},
    {"crystallise: 3 crafts",       PackType::None, {}, CrystalSource::Crystallise, kSword, 3100, kPlanned, 450},
    // The cheaper way for each count: 2 crafts crystallised (1900), 3 bought (2900).
    {"cheaper: 2 crafts",           PackType::None, {}, CrystalSource::Cheaper, kSword, 1900, kPlanned, 300},
    {"cheaper: 3 crafts",           PackType::None, {}, CrystalSource::Cheaper, kSword, 2900, kPlanned, 450},
    {"cheaper: below 2 crafts",     PackType::None, {}, CrystalSource::Cheaper, kSword, 1899, kPlanned, 150},
    // A pack of 300 is 2 crafts and a rope: 4100 for one, 7700 for two.
    {"2 packs of 300 exactly",      PackType::PacksOf300, {}, kBuy, {}, 7700, kPlanned, 2},
    {"one below 2 packs",           PackType::PacksOf300, {}, kBuy, {}, 7699, kPlanned, 1},
    {"below one pack",              PackType::PacksOf300, {}, kBuy, {}, 4099, kBelowOneStep, 0},
    {"a pack of units held",        PackType::PacksOf300, {0, 0, 0, 300}, kBuy, {}, 2500, kPlanned, 1},
    // A pack of 1000 is 7 crafts and 3 ropes: 12100.
    {"1 pack of 1000 exactly",      PackType::PacksOf1000, {}, kBuy, {}, 12100, kPlanned, 1},
    // 6666 crafts make 999 900 units; 6667 would pass the target field.
    {"the most the field takes",    PackType::None, {}, kBuy, {}, 5333300, kPlanned, 999900},
    {"past the target field",       PackType::None, {}, kBuy, {}, 5334100, kPastLimit, 0},
    {"all 64 bits",                 PackType::None, {}, kBuy, {}, std::numeric_limits<std::int64_t>::max(), kPastLimit, 0},
};
// clang-format on

TEST(BudgetPlan, LargestTargetWithinTheSum) {
  for (const BudgetCase& c : kBudgetCases) {
    SCOPED_TRACE(c.name);
    PlanEntries entries = Market();
    entries.Target = {c.pack, 12345};  // not read
    entries.Stock = c.stock;
    entries.Source = c.source;
    entries.Item = c.item;
    const BudgetPlan found = ComputeBudgetPlan(SoulshotRecipe(), entries, c.budget);
    EXPECT_EQ(found.Outcome, c.outcome);
    if (c.outcome == kPastLimit) continue;
    EXPECT_EQ(found.Entries.Target.Count, c.count);
    EXPECT_EQ(found.Left, c.budget - found.Plan.Outlay);
    ExpectTheTypedPlan(found, WithinBudget);
  }
}

// A figure past 64 bits fits no sum: the 6 crystals of one craft at 2 x 10^18 are none.
TEST(BudgetPlan, AnOutlayPast64BitsFitsNoSum) {
  PlanEntries entries = Market();
  entries.Prices.Crystal = 2000000000000000000;
  const BudgetPlan found = ComputeBudgetPlan(SoulshotRecipe(), entries, 1000000000000);
  EXPECT_EQ(found.Outcome, kBelowOneStep);
  EXPECT_EQ(found.NextOutlay, std::nullopt);
  // Nor does one craft's cost of one unit: no break-even price, and no wrapped figure.
  EXPECT_EQ(found.Plan.UnitBreakEvenPrice, std::nullopt);
  EXPECT_EQ(Cp1251ToUtf8(BudgetPlanLines(SoulshotRecipe(), found, ',').at(0)),
            "Суммы 1\u00A0000\u00A0000\u00A0000к. не хватает на один крафт.");
  EXPECT_THROW(ComputeBudgetPlan(SoulshotRecipe(), Market(), -1), Failure);
}

struct StockCase {
  const char* name;
  PackType pack;
  PlanStock stock;
  CrystalSource source;
  // Expected
  BudgetPlanOutcome outcome;
  std::int64_t count;
  std::vector<PlanMaterial> limiting;
};

constexpr auto kCrystals = PlanMaterial::Crystals;
constexpr auto kOre = PlanMaterial::Ore;
constexpr auto kRopes = PlanMaterial::Ropes;

// clang-format off
const StockCase kStockCases[] = {
    {"crystals run out",            PackType::None, {12, 1000, 0, 0},  kBuy, kPlanned, 300, {kCrystals}},
    {"ore runs out",                PackType::None, {1000, 45, 0, 0},  kBuy, kPlanned, 300, {kOre}},
    {"both at once",                PackType::None, {12, 40, 0, 0},    kBuy, kPlanned, 300, {kCrystals, kOre}},
    {"ropes run out",               PackType::PacksOf300, {1000, 1000, 3, 0}, kBuy, kPlanned, 3, {kRopes}},
    {"units held alone",            PackType::None, {0, 0, 0, 100},    kBuy, kPlanned, 100, {kCrystals, kOre}},
    {"crystallising, no item",      PackType::None, {12, 40, 0, 0},    CrystalSource::Crystallise, kPlanned, 300, {kCrystals, kOre}},
    {"nothing held",                PackType::None, {},                kBuy, BudgetPlanOutcome::NothingFromStock, 0, {kCrystals, kOre}},
    {"no rope for a pack",          PackType::PacksOf1000, {1000, 1000, 0, 0}, kBuy, BudgetPlanOutcome::NothingFromStock, 0, {kRopes}},
    // 50 000 crafts of ore and crystals make 7 500 000 units.
    {"past the target field",       PackType::None, {1000000, 1000000, 0, 0}, kBuy, kPastLimit, 0, {}},
};
// clang-format on

TEST(BudgetPlan, LargestTargetOfTheStockAlone) {
  for (const StockCase& c : kStockCases) {
    SCOPED_TRACE(c.name);
    PlanEntries entries = Market();
    entries.Target = {c.pack, 0};
    entries.Stock = c.stock;
    entries.Source = c.source;
    const BudgetPlan found = ComputeStockPlan(SoulshotRecipe(), entries);
    EXPECT_EQ(found.Outcome, c.outcome);
    if (c.outcome == kPastLimit) continue;
    EXPECT_EQ(found.Entries.Target.Count, c.count);
    EXPECT_EQ(found.Limiting, c.limiting);
    EXPECT_EQ(found.Plan.Travel, 0);
    if (c.outcome != kPlanned) continue;
    // Crystallising is the chosen source, not what the search probes with.
    EXPECT_EQ(found.Entries.Source, c.source);
    PlanEntries buying = found.Entries;
    buying.Source = kBuy;
    BudgetPlan probed = found;
    probed.Entries = buying;
    ExpectTheTypedPlan(probed, BuysNothing);
  }
}

std::vector<std::string> LinesOf(const BudgetPlan& plan) {
  std::vector<std::string> lines;
  for (const std::string& line : BudgetPlanLines(SoulshotRecipe(), plan, ',')) {
    lines.push_back(Cp1251ToUtf8(line));
  }
  return lines;
}

TEST(BudgetPlan, SaysWhatIsLeftWhatLimitsAndWhyNothing) {
  PlanEntries entries = Market();
  const auto budget = [&](std::int64_t sum) {
    return LinesOf(ComputeBudgetPlan(SoulshotRecipe(), entries, sum));
  };
  EXPECT_EQ(budget(3000).at(0), "Сумма 3к.: остаётся 0,1к., на крафт больше нужно 3,7к.");
  EXPECT_EQ(budget(3000).at(1), "Цель: 450 Soulshot: D Grade");
  EXPECT_EQ(budget(1000),
            std::vector<std::string>{"Суммы 1к. не хватает на один крафт: нужно 1,3к."});
  EXPECT_EQ(budget(300),
            std::vector<std::string>{"Сумма 0,3к. меньше дороги 0,5к.: на неё ничего не купить."});
  EXPECT_EQ(budget(6000000),
            std::vector<std::string>{
                "На эту сумму вышло бы больше 1\u00A0000\u00A0000 шт.: столько план не считает."});
  entries.Target.Pack = PackType::PacksOf300;
  EXPECT_EQ(budget(8000).at(0), "Сумма 8к.: остаётся 0,3к., на упаковку больше нужно 11,3к.");
  EXPECT_EQ(budget(8000).at(1), "Цель: 2 упаковки по 300 шт. = 600 Soulshot: D Grade");
  EXPECT_EQ(budget(4000),
            std::vector<std::string>{"Суммы 4к. не хватает на одну упаковку: нужно 4,1к."});

  entries = Market();
  entries.Stock = {12, 1000, 0, 0};
  const auto stock = [&] { return LinesOf(ComputeStockPlan(SoulshotRecipe(), entries)); };
  EXPECT_EQ(stock().at(0), "Из запаса, без покупок; ограничивает: Crystal: D Grade");
  entries.Stock = {1000, 0, 0, 0};
  EXPECT_EQ(stock(), std::vector<std::string>{
                         "Из запаса не сделать ни одной штуки; ограничивает: Soul Ore"});
  entries.Stock = {1000000, 1000000, 0, 0};
  EXPECT_EQ(stock(),
            std::vector<std::string>{
                "Из запаса вышло бы больше 1\u00A0000\u00A0000 шт.: столько план не считает."});
}

// A recipe the plan cannot work out fails the search as it fails the plan.
TEST(BudgetPlan, ThePlansOwnFailuresStand) {
  PlanEntries entries = Market();
  TRecipe noProduct = SoulshotRecipe();
  noProduct.Product = 0;
  EXPECT_THROW(ComputeBudgetPlan(noProduct, entries, 10000), Failure);
  entries.Source = CrystalSource::Crystallise;
  EXPECT_THROW(ComputeBudgetPlan(SoulshotRecipe(), entries, 10000), Failure);
  EXPECT_NO_THROW(ComputeStockPlan(SoulshotRecipe(), entries));
}

TEST(RussianPlural, TheCountChoosesTheForm) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "упаковок"},   {1, "упаковка"},   {2, "упаковки"},       {4, "упаковки"},
      {5, "упаковок"},   {11, "упаковок"},  {12, "упаковок"},      {14, "упаковок"},
      {21, "упаковка"},  {22, "упаковки"},  {25, "упаковок"},      {101, "упаковка"},
      {111, "упаковок"}, {112, "упаковок"}, {1000000, "упаковок"}, {-1, "упаковка"},
      {-13, "упаковок"}, {-22, "упаковки"},
  };
  for (const auto& [count, form] : cases) {
    EXPECT_EQ(PluralOf(count, kPacksNoun), form) << count;
  }
}

}  // namespace
}  // namespace tessaly::test
