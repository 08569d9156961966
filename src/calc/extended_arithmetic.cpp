#include "calc/extended_arithmetic.h"

#include <cmath>

#include "base/failure.h"

namespace tessaly {

std::int64_t DivideWhole(std::int64_t dividend, std::int64_t divisor) {
  if (divisor == 0) throw IntegerDivisionByZero();
  return dividend / divisor;
}

Extended DivideExtended(Extended dividend, Extended divisor) {
  if (divisor == 0) {
    if (dividend == 0 || std::isnan(dividend)) throw InvalidFloatOperation();
    throw FloatDivisionByZero();
  }
  return dividend / divisor;
}

// The program never leaves the default rounding mode, so nearbyint rounds halves to even.
Extended RoundHalfEven(Extended value) {
  return std::nearbyintl(value);
}

}  // namespace tessaly
