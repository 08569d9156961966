// The overview's column table: which rows have a figure in which column, and the titles that a
// fee lengthens, as the overview and the price history read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "calc/overview_columns.h"

namespace tessaly::test {
namespace {

using C = OverviewColumns;

// A row of every figure, one craft and one pack.
OverviewRow FullRow() {
  OverviewRow row;
  row.Priced = true;
  row.UnitPrice = 30;
  row.UnitCost = 5.5;
  row.UnitProfit = 24.5;
  // 24.5 of profit over a cost of 5.5 is 4.4545, or 445.45 percent.
  row.ProfitPercent = 445.45;
  row.BreakEvenPrice = 6;
  row.Crafted = true;
  row.Units = 600;
  // Batch and pack amounts are in thousands: 600 units at 24.5 make 14700, so 14.7.
  row.BatchProfit = 14.7;
  row.BatchFee = 0.9;
  row.Packed = true;
  row.Packs = 2;
  row.PackProfit = 14.1;
  return row;
}

// Tests whether a figure is present, not its size, so a figure of 0 still counts. Columns are
// collected in ascending number, and the expected lists must follow that order.
std::vector<int> ColumnsWithFigures(const OverviewRow& row) {
  std::vector<int> columns;
  for (int column = 0; column < C::ColumnCount; ++column) {
    if (FigureOf(column, row)) columns.push_back(column);
  }
  return columns;
}

// Each case alters a copy of the full row and compares the whole list of columns, so a figure too
// many fails as surely as one missing.
TEST(OverviewColumns, ARowHasTheFiguresItsPriceAndAmountAllow) {
  OverviewRow unpriced = FullRow();
  unpriced.Priced = false;
  OverviewRow uncrafted = FullRow();
  uncrafted.Crafted = false;
  // Packed stays true: packing is chosen, but there are no packs to take a profit from.
  uncrafted.Packs = 0;
  OverviewRow noCost = FullRow();
  noCost.ProfitPercent.reset();
  OverviewRow budgeted = FullRow();
  budgeted.Budget = OverviewBudget{3, 1.5, "", false};
  // The copy keeps its budget profit of 1.5, so the missing selling price alone must hide it.
  OverviewRow unpricedBudget = budgeted;
  unpricedBudget.Priced = false;
  OverviewRow shortBudget = budgeted;
  // 0 crafts is still a figure to show, while the profit has no value at all.
  shortBudget.Budget = OverviewBudget{0, std::nullopt, "Суммы не хватает"_cp1251, false};
  OverviewRow stoppedBudget = budgeted;
  // Also 0 crafts, but the last flag marks the plan as stopped, and then even the 0 must not
  // appear.
  stoppedBudget.Budget = OverviewBudget{0, std::nullopt, "Слишком много"_cp1251, true};
  OverviewRow failed = budgeted;
  // The other fields stay filled in, so this shows that a failure message overrides them all.
  failed.FailureMessage = "Деление на ноль"_cp1251;
  const struct {
    const char* what;
    OverviewRow row;
    std::vector<int> columns;
  } cases[] = {
      {"every figure",
       FullRow(),
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitPriceColumn, C::UnitProfitColumn,
        C::ProfitPercentColumn, C::UnitsColumn, C::BatchProfitColumn, C::PackProfitColumn,
        C::BatchFeeColumn}},
      {"no selling price: only what needs none",
       unpriced,
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitsColumn}},
      {"no craft: the unit figures alone",
       uncrafted,
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitPriceColumn, C::UnitProfitColumn,
        C::ProfitPercentColumn, C::UnitsColumn}},
      {"a cost of 0: no percent",
       noCost,
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitPriceColumn, C::UnitProfitColumn,
        C::UnitsColumn, C::BatchProfitColumn, C::PackProfitColumn, C::BatchFeeColumn}},
      {"a budget: what it makes",
       budgeted,
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitPriceColumn, C::UnitProfitColumn,
        C::ProfitPercentColumn, C::UnitsColumn, C::BatchProfitColumn, C::PackProfitColumn,
        C::BatchFeeColumn, C::BudgetCraftsColumn, C::BudgetProfitColumn}},
      {"a budget without a selling price: its crafts alone",
       unpricedBudget,
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitsColumn, C::BudgetCraftsColumn}},
      {"a budget short of one craft: no crafts and no profit to compare",
       shortBudget,
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitPriceColumn, C::UnitProfitColumn,
        C::ProfitPercentColumn, C::UnitsColumn, C::BatchProfitColumn, C::PackProfitColumn,
        C::BatchFeeColumn, C::BudgetCraftsColumn}},
      {"a budget plan that stopped: none of it",
       stoppedBudget,
       {C::UnitCostColumn, C::BreakEvenColumn, C::UnitPriceColumn, C::UnitProfitColumn,
        C::ProfitPercentColumn, C::UnitsColumn, C::BatchProfitColumn, C::PackProfitColumn,
        C::BatchFeeColumn}},
      {"a failed row: none", failed, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(ColumnsWithFigures(each.row), each.columns);
  }
  // The table above checks only presence; this reads one value back.
  EXPECT_EQ(FigureOf(C::UnitPriceColumn, FullRow()), 30);
  EXPECT_EQ(MissingFigureText(C::UnitPriceColumn), "нет цены"_cp1251);
  // Only the price column names the missing price; the profit column that depends on it stays
  // blank.
  EXPECT_EQ(MissingFigureText(C::UnitProfitColumn), "");
}

TEST(OverviewColumns, AFeeLengthensTheProfitTitlesAlone) {
  EXPECT_EQ(ColumnTitle(C::UnitProfitColumn, false), "Прибыль с 1, а."_cp1251);
  EXPECT_EQ(ColumnTitle(C::UnitProfitColumn, true), "Прибыль с 1\nпосле комиссии, а."_cp1251);
  EXPECT_EQ(ColumnTitle(C::BudgetProfitColumn, true),
            "Прибыль на сумму\nпосле комиссии, к."_cp1251);
  // Compared with itself rather than a literal: a cost title must not change with the fee.
  EXPECT_EQ(ColumnTitle(C::UnitCostColumn, true), ColumnTitle(C::UnitCostColumn, false));
  EXPECT_EQ(ColumnTitle(C::BudgetCraftsColumn, true), "Крафтов на сумму"_cp1251);
  const ShownColumns plain;
  for (int column = 0; column < C::ColumnCount; ++column) {
    SCOPED_TRACE(column);
    // The columns shown by default are exactly those numbered below PackProfitColumn, so a new
    // optional column has to go at or after it, and a new default one before it.
    EXPECT_EQ(ColumnIsShown(column, plain), column < C::PackProfitColumn);
    // With all three flags set, no column stays hidden.
    EXPECT_TRUE(ColumnIsShown(column, {true, true, true}));
  }
}

TEST(OverviewColumns, TheHistoryDrawsFourFiguresByTheirNames) {
  std::vector<std::string> names;
  for (int column = 0; column < C::ColumnCount; ++column) {
    // An empty series title marks a column that the history does not draw.
    if (const std::string name = SeriesTitleOf(column); !name.empty()) {
      names.push_back(Cp1251ToUtf8(name));
    }
  }
  // The names come in column order, so renumbering the columns would change this list too.
  EXPECT_EQ(names, (std::vector<std::string>{"Себестоимость 1", "Безубыточная цена", "Цена продажи",
                                             "Прибыль с 1"}));
}

}  // namespace
}  // namespace tessaly::test
