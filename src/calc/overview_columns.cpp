/*
 * Keeps a table with one entry per overview column and answers questions about a column by looking
 * up its entry by number. FigureOf makes the checks that the columns share, a failed row and a
 * missing selling price, and only then calls the column's own function. SortFigureOf gives the
 * same figure except for budgets past the plan's limit, which it places beyond every finite value.
 * Texts are stored as UTF-8 and converted on each request.
 */
#include "calc/overview_columns.h"

#include <array>
#include <limits>

#include "base/ascii_case.h"
#include "base/cp1251.h"
#include "calc/report_titles.h"

namespace tessaly {
namespace {

using Row = OverviewRow;
using Figure = std::optional<double>;

// The value is worked out before the call even when `has` is false, so callers must pass an
// expression that is valid without the figure. That is why some columns below use value_or on an
// optional.
Figure IfHas(bool has, double value) {
  return has ? Figure(value) : std::nullopt;
}

// The order must be that of OverviewColumns::Column, since an entry is found by its number alone.
// The static_assert below notices a missing entry but not two that are swapped.
constexpr std::array<OverviewColumn, OverviewColumns::ColumnCount> kColumns{{
    {"Рецепт", "Рецепт", [](const TRecipe& recipe) { return ShownName(recipe.Name); }, nullptr},
    {"Grade", "Grade", [](const TRecipe& recipe) { return UpperAscii(recipe.Grade); }, nullptr},
    {"Руда", "Руда", [](const TRecipe& recipe) { return OreTitle(recipe); }, nullptr},
    {"Себестоимость 1, а.", "Себестоимость 1, а.", nullptr,
     [](const Row& row) { return Figure(row.UnitCost); }, FigureFormat::Money, false, nullptr,
     ColumnShown::Always, "Себестоимость 1"},
    {"Безубыточная цена, а.", "Безубыточная цена, а.", nullptr,
     [](const Row& row) { return Figure(static_cast<double>(row.BreakEvenPrice)); },
     FigureFormat::Whole, false, nullptr, ColumnShown::Always, "Безубыточная цена"},
    {"Цена 1, а.", "Цена 1, а.", nullptr,
     [](const Row& row) { return Figure(static_cast<double>(row.UnitPrice)); }, FigureFormat::Whole,
     true, "нет цены", ColumnShown::Always, "Цена продажи"},
    {"Прибыль с 1, а.", "Прибыль с 1\nпосле комиссии, а.", nullptr,
     [](const Row& row) { return Figure(row.UnitProfit); }, FigureFormat::Money, true, nullptr,
     ColumnShown::Always, "Прибыль с 1"},
    {"Прибыль, %", "Прибыль\nпосле комиссии, %", nullptr,
     [](const Row& row) {
       return IfHas(row.ProfitPercent.has_value(), row.ProfitPercent.value_or(0));
     },
     FigureFormat::Money, true},
    {"Получится, шт.", "Получится, шт.", nullptr,
     [](const Row& row) { return Figure(static_cast<double>(row.Units)); }, FigureFormat::Whole},
    {"Прибыль с партии, к.", "Прибыль с партии\nпосле комиссии, к.", nullptr,
     [](const Row& row) { return IfHas(row.Crafted, row.BatchProfit); }, FigureFormat::Money, true},
    {"Прибыль с упаковок, к.", "Прибыль с упаковок\nпосле комиссии, к.", nullptr,
     [](const Row& row) { return IfHas(row.HasPackProfit(), row.PackProfit); }, FigureFormat::Money,
     true, nullptr, ColumnShown::WithPacking},
    {"Комиссия с партии, к.", "Комиссия\nс партии, к.", nullptr,
     [](const Row& row) { return IfHas(row.Crafted, row.BatchFee); }, FigureFormat::Money, true,
     nullptr, ColumnShown::WithFee},
    {"Крафтов на сумму", "Крафтов на сумму", nullptr,
     [](const Row& row) {
       // The default budget is there only so that the expression can be evaluated for a row
       // without one; its 0 is then discarded by IfHas.
       return IfHas(row.HasBudgetCrafts(),
                    static_cast<double>(row.Budget.value_or(OverviewBudget{}).Crafts));
     },
     FigureFormat::Whole, false, nullptr, ColumnShown::WithBudget},
    {"Прибыль на сумму, к.", "Прибыль на сумму\nпосле комиссии, к.", nullptr,
     [](const Row& row) { return row.HasBudgetProfit() ? row.Budget->Profit : std::nullopt; },
     FigureFormat::Money, true, nullptr, ColumnShown::WithBudget},
}};
// An array given too few entries fills the rest with null members, so a forgotten column shows up
// as a null Title in the last place. Too many entries do not compile at all.
static_assert(kColumns.back().Title != nullptr, "a column of the model has no row here");

std::string InProgramText(const char* utf8) {
  // Null marks a text that the column does not have, and comes out as an empty string.
  return utf8 != nullptr ? Utf8ToCp1251(utf8) : std::string();
}

}  // namespace

const OverviewColumn& OverviewColumnAt(int column) {
  // at() throws std::out_of_range for a number outside the table. A negative number becomes a huge
  // std::size_t and is caught the same way.
  return kColumns.at(static_cast<std::size_t>(column));
}

bool ColumnIsShown(int column, const ShownColumns& shown) {
  switch (OverviewColumnAt(column).Shown) {
    case ColumnShown::WithPacking:
      return shown.Packed;
    case ColumnShown::WithFee:
      return shown.WithFee;
    case ColumnShown::WithBudget:
      return shown.WithBudget;
    case ColumnShown::Always:
      break;
  }
  return true;
}

std::string ColumnTitle(int column, bool withFee) {
  const OverviewColumn& shown = OverviewColumnAt(column);
  return InProgramText(withFee ? shown.FeeTitle : shown.Title);
}

std::string MissingFigureText(int column) {
  return InProgramText(OverviewColumnAt(column).Missing);
}

std::string SeriesTitleOf(int column) {
  return InProgramText(OverviewColumnAt(column).SeriesTitle);
}

std::optional<double> FigureOf(int column, const OverviewRow& row) {
  const OverviewColumn& shown = OverviewColumnAt(column);
  // The row's state is checked before the column's function runs, because a failed row holds
  // default zeros that would otherwise show as real figures. Recipe text columns have no function
  // and stop here too.
  if (shown.Figure == nullptr || row.Failed() || (shown.PricedOnly && !row.Priced)) return {};
  return shown.Figure(row);
}

std::optional<double> SortFigureOf(int column, const OverviewRow& row) {
  // A row without a selling price is left to FigureOf, which finds no figure for it in either
  // budget column, so it does not sort among the largest.
  const bool pastLimit = OverviewColumnAt(column).Shown == ColumnShown::WithBudget && row.Priced &&
                         !row.Failed() && row.Budget && row.Budget->PastLimit;
  if (!pastLimit) return FigureOf(column, row);
  constexpr double kBeyondAny = std::numeric_limits<double>::infinity();
  if (column == OverviewColumns::BudgetCraftsColumn) return kBeyondAny;
  // No number of crafts turns a unit profit of 0 into a gain or a loss, so the row sorts at 0. A
  // unit profit of -0.3 sorts below every finite loss, and one of 0.3 above every finite profit.
  if (row.UnitProfit == 0) return 0.0;
  return row.UnitProfit > 0 ? kBeyondAny : -kBeyondAny;
}

}  // namespace tessaly
