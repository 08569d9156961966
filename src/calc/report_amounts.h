// The amounts that the report's money lines write, formed once here so that every view of a
// calculation (the report, the recipe overview) shows the same figures to the last digit.
#pragma once

#include "calc/batch_figures.h"
#include "calc/extended_arithmetic.h"
#include "calc/pack_figures.h"

namespace tessaly {

// The profit of one unit, in а.: travel is a cost of the batch, not of a unit.
Extended UnitProfit(const BatchInputs& inputs, const BatchFigures& batch);
// The profit of the whole batch, in а., travel included.
Extended BatchProfit(const BatchFigures& batch);

// Price, cost and profit of all whole packs, in а.; units beyond the last whole pack and the
// travel expenses stay out.
struct PackTotals {
  Extended Price = 0;
  Extended Cost = 0;
  Extended Profit = 0;
};
PackTotals PackTotalsOf(const PackFigures& packs);

// An amount in а. as the figure in thousands that the report writes: divided in extended
// precision, then rounded to double once.
double InThousands(Extended amount);

}  // namespace tessaly
