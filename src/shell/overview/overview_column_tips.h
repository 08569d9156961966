// What the overview's tooltips say of each column (calc/overview_columns.h describes the rest of
// it): the title's tip, and which cells repeat it or say what a missing figure fell short of.
#pragma once

#include <QString>

namespace tessaly {

// The amount that a row without a figure in the column fell short of, which its tip names; for a
// budget, the plan's own words.
enum class Shortfall { None, Craft, Pack, Budget };

struct OverviewColumnTip {
  const char* Tip;  // in UTF-8, as Qt shows it through UiText
  // The cells repeat the title's tip.
  bool InCells = false;
  Shortfall ShortOf = Shortfall::None;
};

// The tips of a column of the model (OverviewColumns::Column).
const OverviewColumnTip& OverviewColumnTipAt(int column);
QString ColumnTipText(int column);

}  // namespace tessaly
