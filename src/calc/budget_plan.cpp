#include "calc/budget_plan.h"

#include <functional>

#include "base/cp1251.h"
#include "base/failure.h"
#include "calc/plan_numbers.h"
#include "calc/report_titles.h"
#include "calc/russian_plural.h"

namespace tessaly {
namespace {

using Fits = std::function<bool(const PurchasePlan&)>;

// The plan of `count` units or packs; none when a figure of it passes 64 bits, which no sum
// pays and no stock holds. Every other failure is the plan's own and ends the search.
std::optional<PurchasePlan> PlanOf(const TRecipe& recipe, PlanEntries entries, std::int64_t count) {
  entries.Target.Count = count;
  try {
    return ComputePurchasePlan(recipe, entries);
  } catch (const PlanOverflow&) {
    return std::nullopt;
  }
}

// The largest count from 0 up that fits, or kPlanTargetMaximum + 1 for any past the field. The
// outlay and the purchases only grow with the count (each material's need does, and the cheaper
// of two growing costs grows too), so what fits is every count up to one: a bisection finds it.
std::int64_t LargestFitting(const TRecipe& recipe, const PlanEntries& entries, const Fits& fits) {
  const auto fitting = [&](std::int64_t count) {
    const std::optional<PurchasePlan> plan = PlanOf(recipe, entries, count);
    return plan && fits(*plan);
  };
  // No target buys nothing, so 0 fits; its plan says what is wrong with the recipe, if anything.
  PlanEntries none = entries;
  none.Target.Count = 0;
  ComputePurchasePlan(recipe, none);
  std::int64_t low = 0;
  std::int64_t high = kPlanTargetMaximum + 1;
  if (fitting(high)) return high;
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (fitting(middle) ? low : high) = middle;
  }
  return low;
}

// The plan of `count` with the chosen entries, and what one unit or pack more would take, probed
// with `probe`, entries that cannot fail where the chosen ones might.
BudgetPlan Found(const TRecipe& recipe, PlanEntries entries, const PlanEntries& probe,
                 std::int64_t count) {
  BudgetPlan found;
  found.Entries = entries;
  if (count > kPlanTargetMaximum) {
    found.Outcome = BudgetPlanOutcome::PastTargetLimit;
    return found;
  }
  found.Entries.Target.Count = count;
  found.Plan = ComputePurchasePlan(recipe, found.Entries);
  if (count == kPlanTargetMaximum) return found;
  const std::optional<PurchasePlan> next = PlanOf(recipe, probe, count + 1);
  if (!next) return found;
  found.NextOutlay = next->Outlay;
  if (next->Crystals.Count > 0 || next->Items.Count > 0) {
    found.Limiting.push_back(PlanMaterial::Crystals);
  }
  if (next->Ore.Count > 0) found.Limiting.push_back(PlanMaterial::Ore);
  if (next->Ropes.Count > 0) found.Limiting.push_back(PlanMaterial::Ropes);
  return found;
}

// The sources other than buying can fail for a crystal short (crystallising without an item);
// for what the stock makes alone a shortage means a purchase whatever its source.
PlanEntries Buying(PlanEntries entries) {
  entries.Source = CrystalSource::Buy;
  return entries;
}

}  // namespace

BudgetPlan ComputeBudgetPlan(const TRecipe& recipe, PlanEntries entries, std::int64_t budget) {
  if (budget < 0) throw Failure("Сумма плана не может быть отрицательной."_cp1251);
  const std::int64_t count = LargestFitting(
      recipe, entries, [budget](const PurchasePlan& plan) { return plan.Outlay <= budget; });
  BudgetPlan found = Found(recipe, entries, entries, count);
  found.Budget = budget;
  found.Limiting.clear();  // the sum limits it, not a material
  if (found.Outcome == BudgetPlanOutcome::PastTargetLimit) return found;
  found.Left = budget - found.Plan.Outlay;
  if (found.Plan.NothingToBuy) {
    found.Outcome = budget < entries.Prices.Travel ? BudgetPlanOutcome::BelowTravel
                                                   : BudgetPlanOutcome::BelowOneStep;
  }
  return found;
}

BudgetPlan ComputeStockPlan(const TRecipe& recipe, PlanEntries entries) {
  const PlanEntries buying = Buying(entries);
  const std::int64_t count =
      LargestFitting(recipe, buying, [](const PurchasePlan& plan) { return plan.NothingToBuy; });
  BudgetPlan found = Found(recipe, entries, buying, count);
  found.FromStock = true;
  if (found.Outcome == BudgetPlanOutcome::Planned && count == 0) {
    found.Outcome = BudgetPlanOutcome::NothingFromStock;
  }
  return found;
}

namespace {

bool InPacks(const BudgetPlan& plan) {
  return plan.Entries.Target.Pack != PackType::None;
}

std::string LimitingText(const TRecipe& recipe, const BudgetPlan& plan) {
  const ReportTitles titles = TitlesFor(recipe);
  std::string text;
  for (const PlanMaterial material : plan.Limiting) {
    if (!text.empty()) text += ", ";
    switch (material) {
      case PlanMaterial::Crystals:
        text += titles.CrystalTitle;
        break;
      case PlanMaterial::Ore:
        text += OreTitle(recipe);
        break;
      case PlanMaterial::Ropes:
        text += titles.RopeTitle;
        break;
    }
  }
  return text.empty() ? text : "ограничивает: "_cp1251 + text;
}

// "Сумма 500к.: остаётся 0,4к., на крафт больше нужно 501,6к."
std::string BudgetLine(const BudgetPlan& plan, char separator) {
  std::string line = "Сумма "_cp1251 + PlanThousands(plan.Budget, separator) +
                     ": остаётся "_cp1251 + PlanThousands(plan.Left, separator);
  if (plan.NextOutlay) {
    line +=
        (InPacks(plan) ? ", на упаковку больше нужно "_cp1251 : ", на крафт больше нужно "_cp1251) +
        PlanThousands(*plan.NextOutlay, separator);
  }
  return line;
}

std::string StockLine(const TRecipe& recipe, const BudgetPlan& plan) {
  const std::string limiting = LimitingText(recipe, plan);
  return "Из запаса, без покупок"_cp1251 + (limiting.empty() ? "." : "; " + limiting);
}

std::string Refusal(const TRecipe& recipe, const BudgetPlan& plan, char separator) {
  const bool packs = InPacks(plan);
  switch (plan.Outcome) {
    case BudgetPlanOutcome::BelowTravel:
      return "Сумма "_cp1251 + PlanThousands(plan.Budget, separator) + " меньше дороги "_cp1251 +
             PlanThousands(plan.Entries.Prices.Travel, separator) +
             ": на неё ничего не купить."_cp1251;
    case BudgetPlanOutcome::BelowOneStep: {
      std::string line =
          "Суммы "_cp1251 + PlanThousands(plan.Budget, separator) +
          (packs ? " не хватает на одну упаковку"_cp1251 : " не хватает на один крафт"_cp1251);
      return plan.NextOutlay ? line + ": нужно "_cp1251 + PlanThousands(*plan.NextOutlay, separator)
                             : line + ".";
    }
    case BudgetPlanOutcome::NothingFromStock: {
      const std::string limiting = LimitingText(recipe, plan);
      return (packs ? "Из запаса не собрать ни одной упаковки"_cp1251
                    : "Из запаса не сделать ни одной штуки"_cp1251) +
             (limiting.empty() ? "." : "; " + limiting);
    }
    case BudgetPlanOutcome::PastTargetLimit:
      return (plan.FromStock ? "Из запаса "_cp1251 : "На эту сумму "_cp1251) +
             PastTargetLimitWords(packs);
    case BudgetPlanOutcome::Planned:
      break;
  }
  return {};
}

}  // namespace

std::string PastTargetLimitWords(bool packs) {
  const std::string whole = packs ? PluralCp1251(kPlanTargetMaximum, kPacksNoun) : "шт."_cp1251;
  return "вышло бы больше "_cp1251 + PlanCount(kPlanTargetMaximum) + " " + whole +
         ": столько план не считает."_cp1251;
}

std::vector<std::string> BudgetPlanLines(const TRecipe& recipe, const BudgetPlan& plan,
                                         char decimalSeparator) {
  if (plan.Outcome != BudgetPlanOutcome::Planned) {
    return {Refusal(recipe, plan, decimalSeparator)};
  }
  std::vector<std::string> lines =
      PurchasePlanLines(recipe, plan.Entries, plan.Plan, decimalSeparator);
  lines.insert(lines.begin(),
               plan.FromStock ? StockLine(recipe, plan) : BudgetLine(plan, decimalSeparator));
  return lines;
}

}  // namespace tessaly
