// A whole number as a player types or pastes it into a count or price: decimal digits alone, from
// 0 to a maximum. The plan's entries, the numeric fields' refusals and the paste of selling
// prices read their numbers here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

// Why a text is not such a number.
enum class WholeNumberProblem {
  None,
  Empty,
  Negative,    // a minus and digits
  TooLarge,    // digits alone, above the maximum, however many
  NotANumber,  // anything else: a sign, decimals, a separator, letters
};

struct WholeNumberReading {
  std::optional<std::int64_t> Value;
  WholeNumberProblem Problem = WholeNumberProblem::None;
};

// `maximum` is at least 0; the digits are checked against it one by one, so no length of text
// can overflow.
WholeNumberReading ReadWholeNumber(std::string_view text, std::int64_t maximum);

}  // namespace tessaly
