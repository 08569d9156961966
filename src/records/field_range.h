// The range of the main window's numeric fields. The engine's figures are sized for it and the
// settings bring a stored price into it, so it lives below both, beside the records they read.
#pragma once

#include <cstdint>

namespace tessaly {

// The most a numeric field takes; a larger value is brought down to it. Amounts and prices are
// limited alike so that the batch figures stay within 64-bit whole numbers (see
// calc/batch_figures.h).
inline constexpr std::int32_t kFieldMaximum = 1000000;
// A value as a numeric field of that maximum holds it: a stored price shown in the field, or a
// figure the overview and the plan take as the field would.
constexpr std::int32_t InFieldRange(std::int32_t value) {
  return value < 0 ? 0 : (value > kFieldMaximum ? kFieldMaximum : value);
}

}  // namespace tessaly
