// The market's fee as the user's preferences keep it: one value for every window that takes the
// fee off a sale, kept between runs beside the windows' other preferences, never in config.xml.
#pragma once

#include "calc/market_fee.h"

namespace tessaly {

// The stored fee; 0 when none is stored or the stored text is no fee (a hand-edited file).
MarketFee StoredMarketFee();
// Keeps the fee for this and later runs, written with a point.
void StoreMarketFee(MarketFee fee);

}  // namespace tessaly
