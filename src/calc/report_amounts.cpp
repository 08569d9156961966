#include "calc/report_amounts.h"

namespace tessaly {

Extended UnitProfit(const BatchInputs& inputs, const BatchFigures& batch) {
  return static_cast<Extended>(inputs.ProductPrice) - batch.UnitCost;
}

Extended BatchProfit(const BatchFigures& batch) {
  return batch.BatchPrice - batch.BatchCost;
}

// The ropes enter price and cost alike, so a pack's profit is that of its units alone.
PackTotals PackTotalsOf(const PackFigures& packs) {
  const Extended count = static_cast<Extended>(packs.PackCount);
  const Extended price = static_cast<Extended>(packs.PackPrice);
  return {count * price, count * packs.PackCost, (price - packs.PackCost) * count};
}

double InThousands(Extended amount) {
  return static_cast<double>(amount / 1000);
}

}  // namespace tessaly
