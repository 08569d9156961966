// Pieces shared by the lines of both report sections.
#pragma once

#include <string>

#include "calc/calculation.h"
#include "calc/extended_arithmetic.h"

namespace tessaly {

// A money figure in а.: "5,33а.". The argument is rounded to double once, here.
std::string UnitsFigure(Extended amount, char decimalSeparator);

// A money figure in thousands of а.: "174,3к.". The division by 1000 is made in extended
// precision before the one rounding to double.
std::string ThousandsFigure(Extended amount, char decimalSeparator);

// The price, cost and profit lines of a whole batch or of all its packs, amounts in а.
void AppendTotalLines(Extended price, Extended cost, Extended profit, char decimalSeparator,
                      ReportSink& sink);

}  // namespace tessaly
