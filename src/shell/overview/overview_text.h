// The line above the overview's table: which prices and which amount its figures use.
#pragma once

#include <QString>

#include "calc/calculation.h"
#include "calc/market_fee.h"

namespace tessaly {

// A fee above 0 is named, with the user's decimal separator.
QString OverviewBasisText(const CalcEntries& entries, MarketFee fee = {},
                          char decimalSeparator = ',');

}  // namespace tessaly
