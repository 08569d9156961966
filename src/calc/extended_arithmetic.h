// The arithmetic of the money figures: the x87 extended format (64-bit significand, rounding to
// nearest) for intermediate results, and divisions that fail the way the platform's do.
#pragma once

#include <cstdint>
#include <limits>

namespace tessaly {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the report's figures need the 64-bit significand of the x87 extended format");

// Quotient truncated toward zero; a zero divisor throws IntegerDivisionByZero.
std::int64_t DivideWhole(std::int64_t dividend, std::int64_t divisor);

// Quotient in extended precision. A zero divisor throws FloatDivisionByZero, or
// InvalidFloatOperation when the dividend is zero as well. The operands are checked first, so
// the outcome never depends on the floating-point unit's exception masks.
Extended DivideExtended(Extended dividend, Extended divisor);

// The nearest whole number, ties to even.
Extended RoundHalfEven(Extended value);

}  // namespace tessaly
