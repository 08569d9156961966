// The overview's figures for a sum of money: each recipe's budget plan, the same the plan window
// makes of that sum.
#include <limits>

#include "base/cp1251.h"
#include "base/failure.h"
#include "calc/budget_plan.h"
#include "calc/overview_rows.h"
#include "calc/report_amounts.h"

namespace tessaly {
namespace {

OverviewBudget BudgetOf(const TRecipe& recipe, const PlanEntries& entries, std::int64_t budget,
                        char decimalSeparator) {
  OverviewBudget figures;
  try {
    const BudgetPlan plan = ComputeBudgetPlan(recipe, entries, budget);
    if (plan.Outcome == BudgetPlanOutcome::Planned) {
      figures.Crafts = plan.Plan.Crafts;
      figures.Profit = InThousands(plan.Plan.Profit);
      return figures;
    }
    figures.Stopped = plan.Outcome == BudgetPlanOutcome::PastTargetLimit;
    figures.Refusal = BudgetPlanLines(recipe, plan, decimalSeparator).front();
  } catch (const Failure& failure) {
    figures.Stopped = true;
    figures.Refusal = failure.what();
  }
  return figures;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\xA0';  // a space, a tab, a no-break space
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

BudgetEntry Refused(std::string problem) {
  return {std::nullopt, std::move(problem)};
}

}  // namespace

BudgetEntry ReadBudgetEntry(std::string_view text) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  const std::string_view sum = Trimmed(text);
  if (sum.empty()) return {};
  const std::string quoted = "\"" + std::string(sum) + "\"";
  std::int64_t budget = 0;
  bool blankBefore = false;
  for (const char c : sum) {
    if (IsBlank(c)) {
      if (blankBefore) break;
      blankBefore = true;
      continue;
    }
    blankBefore = false;
    if (c < '0' || c > '9') {
      return Refused("Сумма "_cp1251 + quoted +
                     " не число: напишите её цифрами, в а., например 500000."_cp1251);
    }
    const int digit = c - '0';
    if (budget > (kLargest - digit) / 10) {
      return Refused("Сумма "_cp1251 + quoted + " больше, чем план может посчитать."_cp1251);
    }
    budget = budget * 10 + digit;
  }
  if (blankBefore) {
    return Refused("Сумма "_cp1251 + quoted +
                   " не число: напишите её цифрами, в а., например 500000."_cp1251);
  }
  return {budget, {}};
}

PlanEntries OverviewPlanEntries(const TRecipe& recipe, const CalcEntries& entries,
                                const OverviewRow& row, const CrystallisedItem& item,
                                MarketFee fee) {
  PlanEntries plan;
  plan.Target = {entries.Pack, 0};
  plan.Prices = PlanPricesFor(recipe, entries);
  plan.Prices.Product = row.UnitPrice;
  plan.Source = CrystalSource::Cheaper;
  plan.Item = item;
  plan.Fee = fee;
  return plan;
}

void AddBudgetFigures(std::vector<OverviewRow>& rows, const std::vector<TRecipe>& recipes,
                      const CalcEntries& entries, const OverviewBudgetBasis& basis, MarketFee fee,
                      char decimalSeparator) {
  for (OverviewRow& row : rows) {
    if (row.Failed()) continue;
    const TRecipe& recipe = recipes[row.Recipe];
    try {
      const PlanEntries plan = OverviewPlanEntries(recipe, entries, row, basis.ItemOf(recipe), fee);
      row.Budget = BudgetOf(recipe, plan, basis.Budget, decimalSeparator);
    } catch (const Failure& failure) {
      row.Budget = OverviewBudget{0, std::nullopt, failure.what(), true};
    }
  }
}

}  // namespace tessaly
