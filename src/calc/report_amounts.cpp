#include "calc/report_amounts.h"

namespace tessaly {

Extended NetUnitPrice(const BatchInputs& inputs, MarketFee fee) {
  return fee.Net(static_cast<Extended>(inputs.ProductPrice));
}

Extended UnitProfit(const BatchInputs& inputs, const BatchFigures& batch, MarketFee fee) {
  return NetUnitPrice(inputs, fee) - batch.UnitCost;
}

Extended BatchProfit(const BatchFigures& batch, MarketFee fee) {
  return fee.Net(batch.BatchPrice) - batch.BatchCost;
}

// Without a fee the ropes enter price and cost alike, so a pack's profit is that of its units
// alone; the fee is taken off the whole pack as sold, ropes included.
PackTotals PackTotalsOf(const PackFigures& packs, MarketFee fee) {
  const Extended count = static_cast<Extended>(packs.PackCount);
  const Extended price = fee.Net(static_cast<Extended>(packs.PackPrice));
  return {count * price, count * packs.PackCost, (price - packs.PackCost) * count};
}

double InThousands(Extended amount) {
  return static_cast<double>(amount / 1000);
}

}  // namespace tessaly
