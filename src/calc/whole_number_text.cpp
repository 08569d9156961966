/*
 * Checks the text's shape first, then builds the value digit by digit under the maximum.
 */
#include "calc/whole_number_text.h"

namespace tessaly {
namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

WholeNumberReading ReadWholeNumber(std::string_view text, std::int64_t maximum) {
  if (text.empty()) return {std::nullopt, WholeNumberProblem::Empty};
  if (!AllDigits(text)) {
    // A lone "-" is NotANumber, since AllDigits refuses the empty rest.
    const bool negative = text.front() == '-' && AllDigits(text.substr(1));
    return {std::nullopt, negative ? WholeNumberProblem::Negative : WholeNumberProblem::NotANumber};
  }
  std::int64_t value = 0;
  // With maximum 255, "256" stops at the 6: 25 > (255 - 6) / 10 = 24. With maximum 5, only the
  // first test refuses "7", as (5 - 7) / 10 truncates to 0.
  for (const char c : text) {
    const std::int64_t digit = c - '0';
    // value * 10 + digit > maximum, asked without forming it.
    if (digit > maximum || value > (maximum - digit) / 10)
      return {std::nullopt, WholeNumberProblem::TooLarge};
    value = value * 10 + digit;
  }
  return {value, WholeNumberProblem::None};
}

}  // namespace tessaly
