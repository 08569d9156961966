// The overview's figures for a sum of money: each recipe's budget plan, the same the plan window
// makes of that sum.
#include <limits>

#include "base/cp1251.h"
#include "base/failure.h"
#include "calc/budget_plan.h"
#include "calc/entry_refusals.h"
#include "calc/overview_rows.h"
#include "calc/pasted_prices.h"
#include "calc/plan_numbers.h"
#include "calc/plan_opening.h"
#include "calc/report_amounts.h"
#include "calc/russian_plural.h"

namespace tessaly {
namespace {

// Turns a plan's outcome into what the row shows. A planned budget has crafts and a profit. A sum
// too small for a craft keeps 0 crafts with a refusal and is not Stopped, so the crafts column
// shows 0. A target past the limit or a Failure sets Stopped, which leaves that column without a
// figure.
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
    // Set apart from Stopped because a Failure also stops the plan, yet only a sum past the limit
    // may sort above the other rows.
    figures.PastLimit = figures.Stopped;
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

// Only narrows the view, so the result is valid as long as the characters behind `text` are.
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
  // An empty field gives neither a budget nor a problem, which tells it from a refused one.
  if (sum.empty()) return {};
  const std::string quoted = "\"" + QuotedBeginning(sum) + "\"";
  std::int64_t budget = 0;
  bool blankBefore = false;
  for (const char c : sum) {
    if (IsBlank(c)) {
      // Two blanks in a row end the reading with blankBefore still set, and the check after the
      // loop refuses the sum. A single blank between digits is skipped, so "500 000" reads as
      // 500000.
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
    // Tests whether budget * 10 + digit would pass the largest value without computing it, since
    // signed overflow is undefined. At 922337203685477580 a next digit of 7 still fits exactly,
    // and 8 is refused.
    if (budget > (kLargest - digit) / 10) {
      return Refused("Сумма "_cp1251 + quoted + " больше, чем план может посчитать."_cp1251);
    }
    budget = budget * 10 + digit;
  }
  // The trimmed sum cannot end in a blank, so the flag is set here only when the loop stopped at a
  // double blank.
  if (blankBefore) {
    return Refused("Сумма "_cp1251 + quoted +
                   " не число: напишите её цифрами, в а., например 500000."_cp1251);
  }
  return {budget, {}};
}

PlanEntries OverviewPlanEntries(const TRecipe& recipe, const CalcEntries& entries,
                                const OverviewRow& row, const CrystallisedItem& item,
                                MarketFee fee) {
  return PlanEntriesAt(recipe, entries, row.UnitPrice, item, fee);
}

void AddBudgetFigures(std::vector<OverviewRow>& rows, const std::vector<TRecipe>& recipes,
                      const CalcEntries& entries, const OverviewBudgetBasis& basis, MarketFee fee,
                      char decimalSeparator) {
  for (OverviewRow& row : rows) {
    if (row.Failed()) continue;
    // The recipe is found by the row's own index, not by the row's place, so the rows may come in
    // another order than the recipes.
    const TRecipe& recipe = recipes[row.Recipe];
    // BudgetOf turns its own failures into a refusal; this handler is for a Failure from ItemOf or
    // from making the entries. ItemOf must hold a function, because calling an empty one throws
    // std::bad_function_call instead.
    try {
      const PlanEntries plan = OverviewPlanEntries(recipe, entries, row, basis.ItemOf(recipe), fee);
      row.Budget = BudgetOf(recipe, plan, basis.Budget, decimalSeparator);
    } catch (const Failure& failure) {
      row.Budget = OverviewBudget{0, std::nullopt, failure.what(), true};
    }
  }
}

std::string BudgetBestText(std::int64_t budget, const std::vector<TRecipe>& recipes,
                           const std::vector<OverviewRow>& rows, bool packs,
                           char decimalSeparator) {
  const OverviewRow* best = nullptr;
  bool pastLimit = false;
  for (const OverviewRow& row : rows) {
    if (row.Priced && row.Budget && row.Budget->PastLimit) pastLimit = true;
    if (!row.Priced || !row.HasBudgetProfit()) continue;
    // The strict comparison keeps the earlier row when two profits are equal.
    if (best == nullptr || *row.Budget->Profit > *best->Budget->Profit) best = &row;
  }
  const std::string sum = "На "_cp1251 + PlanCount(budget) + "а. "_cp1251;
  // Past the limit there is no profit to compare, so such a row is spoken of only when no priced
  // row has one.
  if (best == nullptr && pastLimit) return sum + PastTargetLimitWords(packs);
  if (best == nullptr) {
    return sum + "не выходит ни одного крафта рецептов с ценой продажи."_cp1251;
  }
  const std::int64_t crafts = best->Budget->Crafts;
  // Profit is held in thousands, so 12.3 is passed on as 12300.
  return sum + "больше всего прибыли даёт "_cp1251 + RecipeTitle(recipes[best->Recipe]) + ": " +
         PlanThousands(*best->Budget->Profit * 1000, decimalSeparator) + " за "_cp1251 +
         PlanCount(crafts) + " " + PluralCp1251(crafts, kCraftsNoun) + ".";
}

}  // namespace tessaly
