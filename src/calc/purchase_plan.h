// The purchase plan: the backward answer to the report's forward one. Given how many units or
// packs the player wants and what they already hold, it finds the fewest whole crafts, what to
// buy (or crystallise) for them, what that costs and what the target's sale brings after the
// market's fee.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "calc/entry_codes.h"
#include "calc/extended_arithmetic.h"
#include "calc/market_fee.h"
#include "calc/plan_prices.h"
#include "records/records.h"

namespace tessaly {

// What the player wants: product units (no packing), or whole packs of a pack type.
struct PlanTarget {
  PackType Pack = PackType::None;
  std::int64_t Count = 0;  // units or packs
};

// The targets in the order the plan lists them: units, then packs from the smallest.
inline constexpr std::array kPlanTargetPacks = {PackType::None, PackType::PacksOf300,
                                                PackType::PacksOf1000};

// What the player already holds.
struct PlanStock {
  std::int64_t Crystals = 0;  // of the recipe's grade
  std::int64_t Ore = 0;       // the recipe's ore
  std::int64_t Ropes = 0;     // Rope of Magic of the grade
  std::int64_t Units = 0;     // finished units of the product
};

// Where the crystals still short come from. Cheaper takes the way of the smaller outlay for this
// plan, buying on a tie; without an item to crystallise it buys.
enum class CrystalSource { Buy, Crystallise, Cheaper };

struct PlanEntries {
  PlanTarget Target;
  PlanStock Stock;
  PlanPrices Prices;
  CrystalSource Source = CrystalSource::Cheaper;
  CrystallisedItem Item;
  MarketFee Fee;
};

// One line of things to buy: the count, the price of one and their product, in а.
struct PlanPurchase {
  std::int64_t Count = 0;
  std::int64_t Price = 0;
  std::int64_t Cost = 0;
};

struct PurchasePlan {
  std::int64_t TargetUnits = 0;  // units the target stands for (packs times their size)
  std::int64_t PackSize = 0;     // 0 when the target is in units
  std::int64_t Crafts = 0;
  std::int64_t UnitsMade = 0;
  std::int64_t UnitsBeyondTarget = 0;  // of the units made, beyond what the target takes of them
  std::int64_t UnitsLeftInStock = 0;   // of the units held, those the target does not take

  // What the crafts and packs take, and how much of it the stock gives.
  std::int64_t CrystalsNeeded = 0;
  std::int64_t OreNeeded = 0;
  std::int64_t RopesNeeded = 0;
  std::int64_t CrystalsFromStock = 0;
  std::int64_t OreFromStock = 0;
  std::int64_t RopesFromStock = 0;
  std::int64_t UnitsFromStock = 0;

  // What to buy. Crystals short are either bought or crystallised, never both.
  bool Crystallising = false;
  PlanPurchase Crystals;  // bought
  PlanPurchase Items;     // crystallised; Price in а. (the item's price in thousands x 1000)
  std::int64_t CrystalsLeftOver = 0;  // from the last item crystallised
  PlanPurchase Ore;
  PlanPurchase Ropes;
  bool NothingToBuy = false;  // then there is no trip, and no travel to pay
  std::int64_t Travel = 0;
  std::int64_t Outlay = 0;  // every line and the travel

  // The sale of the target's units (or packs, ropes included) less the fee, and the profit on
  // the outlay, in а.: what buying now earns.
  Extended SaleValue = 0;
  Extended SaleFee = 0;
  Extended Profit = 0;
  // The stock that goes into the target at the market's prices, the crystals at the price of
  // buying them and the units at the selling price after the fee, and the profit less it.
  Extended StockValue = 0;
  Extended ProfitWithStock = 0;
  // The lowest whole selling price of one unit at which this plan's profit is not negative:
  // the price at which the purchase pays for itself; none when it passes 64 bits.
  std::optional<std::int64_t> BreakEvenPrice;
  // Where stock goes into the target: the lowest at which the profit with the stock is not
  // negative, the whole target paying for itself with the stock valued as StockValue values it;
  // none when it passes 64 bits, or when no unit is made to carry it (NeedsUnits).
  std::optional<std::int64_t> StockBreakEvenPrice;
  bool StockBreakEvenNeedsUnits = false;
  // The same for one unit of one craft's materials alone, crystals at the price of the way they
  // come, without travel and ropes, as the overview gives it; none when it passes 64 bits.
  std::optional<std::int64_t> UnitBreakEvenPrice;

  // One crystal each way, in а.; crystallised only when an item is given. The saving is what the
  // cheaper way spares for the crystals short of this plan.
  std::int64_t BoughtCrystalPrice = 0;
  std::optional<std::int64_t> CrystallisedCrystalPrice;
  bool CrystallisingCheaper = false;
  std::int64_t Saving = 0;
};

// A count or sum of the plan that passes 64 bits: the plan ends rather than wrap.
class PlanOverflow final : public Failure {
 public:
  PlanOverflow();
};

// Throws Failure with a message for the player when no craft can reach the target: a recipe of
// no product (unless the units held cover the target), an empty grade, crystals to crystallise from
// an item that gives none or has no price, a negative entry, or PlanOverflow.
PurchasePlan ComputePurchasePlan(const TRecipe& recipe, const PlanEntries& entries);

// The plan as a player reads it, top to bottom, in Windows-1251; money per piece in а., sums
// in thousands (к.), in the report's number format with the given decimal separator.
// Figures of five digits and more have their thousands set apart by no-break spaces, as the
// Russian number format groups them: "279 998 440".
std::vector<std::string> PurchasePlanLines(const TRecipe& recipe, const PlanEntries& entries,
                                           const PurchasePlan& plan, char decimalSeparator);

// What a change of the entries made of the plan, in one sentence: its outlay and profit.
std::string PurchasePlanSummary(const PurchasePlan& plan, char decimalSeparator);

}  // namespace tessaly
