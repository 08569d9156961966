// The plan's figures as a player reads them: counts and money in the report's number format, the
// thousands of five digits and more set apart by no-break spaces as the Russian format groups
// them ("279 998 440"), in Windows-1251.
#pragma once

#include <cstdint>
#include <string>

#include "calc/extended_arithmetic.h"

namespace tessaly {

// "39 999 900"; four digits stay whole: "1000".
std::string PlanCount(std::int64_t count);
// A sum in thousands of а.: "159 996к.", "0,5к.".
std::string PlanThousands(Extended amount, char decimalSeparator);
// A whole price of one piece in а., every digit exact: "100а.", "2 000 000 002 333 334а.".
std::string PlanUnitPrice(std::int64_t price);

}  // namespace tessaly
