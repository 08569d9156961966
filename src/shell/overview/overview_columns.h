// The overview's columns, each described once: its titles, its tip, what a row shows in it and
// when it is part of the table. The model's texts, sort values, header and the sort's column
// filter all read this table; a new column is a new row of it (and its name in the model).
#pragma once

#include <optional>
#include <string>

#include "calc/overview_rows.h"
#include "records/records.h"

namespace tessaly {

// The optional columns are the model's last, so that every other column keeps its number.
enum class ColumnShown { Always, WithPacking, WithFee };
// Money in the report's number format, or a whole number.
enum class FigureFormat { Money, Whole };
// The amount that a row without a figure in the column fell short of, which its tip names.
enum class Shortfall { None, Craft, Pack };

struct OverviewColumn {
  // The texts in UTF-8, as Qt shows them. The titles say the unit once, so that the cells hold
  // bare numbers that paste into a spreadsheet; money per unit is in а., money per batch or pack
  // in thousands, as in the report. With a market fee the profits are what remains after it,
  // and their titles say so on two lines (see OneLineTitle).
  const char* Title;
  const char* FeeTitle;
  const char* Tip;
  // A column shows either a text of the recipe or a figure of the row, none when it has none.
  std::string (*RecipeText)(const TRecipe& recipe);
  std::optional<double> (*Figure)(const OverviewRow& row);
  FigureFormat Format = FigureFormat::Money;
  // What a row without the figure shows instead; nothing when null.
  const char* Missing = nullptr;
  // The cells repeat the title's tip.
  bool TipInCells = false;
  Shortfall ShortOf = Shortfall::None;
  ColumnShown Shown = ColumnShown::Always;
};

// A column of the model (OverviewModel::Column).
const OverviewColumn& OverviewColumnAt(int column);
// Whether a column is part of the table with this packing and fee.
bool ColumnIsShown(int column, bool packed, bool withFee);

}  // namespace tessaly
