// The plan the other way round: not "what must I buy for this target" but "what does this sum
// make", or "what does my stock make without buying anything". The answer is a target found by
// bisection over the purchase plan itself, so that its every figure is the plan of that target
// typed in: the same function computes both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/purchase_plan.h"
#include "records/field_range.h"

namespace tessaly {

// The largest target, in units or packs, that the plan's target field takes. A sum or a stock
// that makes more plans nothing: its plan could not be typed in to be checked.
inline constexpr std::int64_t kPlanTargetMaximum = kFieldMaximum;

enum class BudgetPlanOutcome {
  Planned,
  // The sum does not pay the trip, so it buys nothing.
  BelowTravel,
  // The sum pays the trip but not one craft (or pack) more than the stock makes alone.
  BelowOneStep,
  // The stock alone makes no unit (or pack).
  NothingFromStock,
  // The plan would pass kPlanTargetMaximum.
  PastTargetLimit,
};

// A material the stock runs short of.
enum class PlanMaterial { Crystals, Ore, Ropes };

struct BudgetPlan {
  BudgetPlanOutcome Outcome = BudgetPlanOutcome::Planned;
  bool FromStock = false;  // the stock's plan, not a sum's
  // The entries with the target found: the plan is ComputePurchasePlan of them. Unless the
  // outcome is PastTargetLimit, the plan of the largest target that fits (for a sum that buys
  // nothing, what the stock makes: often nothing at all).
  PlanEntries Entries;
  PurchasePlan Plan;
  std::int64_t Budget = 0;  // in а.; 0 for the stock
  std::int64_t Left = 0;    // the sum less the plan's outlay
  // The outlay of one unit (so one craft) or one pack more; none past 64 bits or the target field.
  std::optional<std::int64_t> NextOutlay;
  // For the stock: what one unit or pack more would have to buy, in this order.
  std::vector<PlanMaterial> Limiting;
};

// The largest target of `entries.Target.Pack` (whole crafts' units after the units held, or whole
// packs) whose whole outlay is at most `budget` а.; the target's count in `entries` is not read.
// Throws Failure as ComputePurchasePlan does, and for a negative sum.
BudgetPlan ComputeBudgetPlan(const TRecipe& recipe, PlanEntries entries, std::int64_t budget);

// The largest target of `entries.Target.Pack` that buys nothing and so pays no travel.
BudgetPlan ComputeStockPlan(const TRecipe& recipe, PlanEntries entries);

// What the plan says of a target past its field: "вышло бы больше 1 000 000 шт.: столько план не
// считает."
std::string PastTargetLimitWords(bool packs);

// The plan's lines in Windows-1251: a first line on the sum left (or what limits the stock) and
// then the purchase plan's own lines; or, when nothing is planned, the one line that says why.
std::vector<std::string> BudgetPlanLines(const TRecipe& recipe, const BudgetPlan& plan,
                                         char decimalSeparator);

}  // namespace tessaly
