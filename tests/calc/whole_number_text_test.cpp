// The one reader of counts and prices typed or pasted: digits alone, up to a maximum, and why not.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "calc/whole_number_text.h"

namespace tessaly::test {
namespace {

TEST(WholeNumberText, DigitsUpToTheMaximum) {
  // The largest 64-bit value serves as a maximum too, so the limit of the type itself is tested.
  constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();
  using P = WholeNumberProblem;
  struct Case {
    const char* text;
    std::int64_t maximum;
    // Empty for refused text, which keeps a refusal apart from a valid reading of 0.
    std::optional<std::int64_t> value;
    WholeNumberProblem problem;
  };
  // Size is judged by value, not length: 24 characters with leading zeros read as 12. The maximum
  // itself passes and one more is TooLarge, even where that number no longer fits 64 bits. "1 000"
  // would fit under 10000, so the space alone refuses it.
  const Case cases[] = {
      {"0", 1000000, 0, P::None},
      {"1000000", 1000000, 1000000, P::None},
      {"000000000000000000000012", 1000000, 12, P::None},
      {"1000001", 1000000, {}, P::TooLarge},
      {"99999999999999999999999999", 1000000, {}, P::TooLarge},
      {"5", 0, {}, P::TooLarge},
      {"9223372036854775807", kMost64, kMost64, P::None},
      {"9223372036854775808", kMost64, {}, P::TooLarge},
      {"", 10, {}, P::Empty},
      {"-5", 10, {}, P::Negative},
      {"-", 10, {}, P::NotANumber},
      {"+1", 10, {}, P::NotANumber},
      {"7,5", 10, {}, P::NotANumber},
      {"1 000", 10000, {}, P::NotANumber},
      {"12a", 100, {}, P::NotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const WholeNumberReading read = ReadWholeNumber(c.text, c.maximum);
    EXPECT_EQ(read.Value, c.value);
    EXPECT_EQ(read.Problem, c.problem);
  }
}

}  // namespace
}  // namespace tessaly::test
