// The overview's columns, each described once: its titles with and without a market fee, what a
// row shows in it, whether that is money, whether only a priced row has it, and when the column
// is part of the table. The overview's model, its sort, its copy and the price history's series
// all read this table; a new column is a new row of it and a new name below.
#pragma once

#include <optional>
#include <string>

#include "calc/overview_rows.h"
#include "records/records.h"

namespace tessaly {

// The columns in the overview model's order. The optional ones are the last, so that every
// other column keeps its number whichever of them are shown.
struct OverviewColumns {
  enum Column : int {
    RecipeColumn,
    GradeColumn,
    OreColumn,
    UnitCostColumn,
    BreakEvenColumn,
    UnitPriceColumn,
    UnitProfitColumn,
    ProfitPercentColumn,
    UnitsColumn,
    BatchProfitColumn,
    PackProfitColumn,    // shown only with a packing
    BatchFeeColumn,      // shown only with a market fee
    BudgetCraftsColumn,  // shown only with a budget
    BudgetProfitColumn,  // shown only with a budget
    ColumnCount
  };
};

enum class ColumnShown { Always, WithPacking, WithFee, WithBudget };
// Money in the report's number format, or a whole number.
enum class FigureFormat { Money, Whole };

struct OverviewColumn {
  // The texts as this source writes them, in UTF-8; the functions below give them as the
  // program's Windows-1251. The titles say the unit once, so that the cells hold bare numbers
  // that paste into a spreadsheet; money per unit is in а., money per batch, pack or budget in
  // thousands, as in the report. With a market fee the profits are what remains after it, and
  // their titles say so on a second line.
  const char* Title;
  const char* FeeTitle;
  // A column shows either a text of the recipe or a figure of the row, none when it has none.
  std::string (*RecipeText)(const TRecipe& recipe);
  std::optional<double> (*Figure)(const OverviewRow& row);
  FigureFormat Format = FigureFormat::Money;
  // The figure needs the recipe's selling price: a row without one has none.
  bool PricedOnly = false;
  // What a row without the figure shows instead; nothing when null.
  const char* Missing = nullptr;
  ColumnShown Shown = ColumnShown::Always;
  // The figure's name where the price history draws it over time; null where it does not.
  const char* SeriesTitle = nullptr;
};

// What decides which optional columns the table shows.
struct ShownColumns {
  bool Packed = false;
  bool WithFee = false;
  bool WithBudget = false;
};

const OverviewColumn& OverviewColumnAt(int column);
bool ColumnIsShown(int column, const ShownColumns& shown);

// The column's title, on two lines where a fee lengthens it.
std::string ColumnTitle(int column, bool withFee);
// What a row without the column's figure shows; empty for nothing.
std::string MissingFigureText(int column);
// The column's name in the price history; empty for a column it does not draw.
std::string SeriesTitleOf(int column);

// The row's figure in a column: none for a failed row, for a row without a selling price in a
// column of priced rows only, and where the row has none (no craft, no pack, no budget).
std::optional<double> FigureOf(int column, const OverviewRow& row);

// The figure the rows are sorted by: FigureOf, but a budget past the plan's limit, which has no
// figure, counts as more crafts than any and, by the sign of the profit of one unit, as more
// profit or more loss than any.
std::optional<double> SortFigureOf(int column, const OverviewRow& row);

}  // namespace tessaly
