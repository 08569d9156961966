// The amounts that the report's money lines write, formed once here so that every view of a
// calculation (the report, the recipe overview) shows the same figures to the last digit.
//
// The overview may take a market fee off every sale value; the report sells without one. The fee
// of 0 is exactly 0, so with it each amount is formed exactly as the report forms it.
#pragma once

#include "calc/batch_figures.h"
#include "calc/extended_arithmetic.h"
#include "calc/market_fee.h"
#include "calc/pack_figures.h"

namespace tessaly {

// The selling price of one unit less the fee, in а.
Extended NetUnitPrice(const BatchInputs& inputs, MarketFee fee = {});
// The profit of one unit after the fee, in а.: travel is a cost of the batch, not of a unit.
Extended UnitProfit(const BatchInputs& inputs, const BatchFigures& batch, MarketFee fee = {});
// The profit of the whole batch after the fee, in а., travel included.
Extended BatchProfit(const BatchFigures& batch, MarketFee fee = {});

// Price, cost and profit of all whole packs, in а., the price less the fee; units beyond the
// last whole pack and the travel expenses stay out.
struct PackTotals {
  Extended Price = 0;
  Extended Cost = 0;
  Extended Profit = 0;
};
PackTotals PackTotalsOf(const PackFigures& packs, MarketFee fee = {});

// An amount in а. as the figure in thousands that the report writes: divided in extended
// precision, then rounded to double once.
double InThousands(Extended amount);

}  // namespace tessaly
