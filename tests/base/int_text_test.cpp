/*
 * Checks the conversions between 32-bit integers and text. One table drives StrToInt through
 * accepted and refused spellings; the remaining cases pin its failure message and the decimal
 * output of IntToStr.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "base/failure.h"
#include "base/int_text.h"
#include "failure_matcher.h"

namespace tessaly {
namespace {

using test::FailsWith;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Conversion {
  std::string_view text;
  std::optional<std::int32_t> value;  // none: the text is no whole number
};

// Decimal numbers must fit the signed range, while hex ones ($, x or 0x) may use all 32 bits:
// $FFFFFFFF is -1. A minus then negates within 32 bits, so -$FFFFFFFF gives 1 and -$80000000 stays
// kMin. The limit is on digits, not value: $000000001 fails although it equals 1.
const Conversion kConversions[] = {
    {"42", 42},
    {"   42", 42},  // leading blanks are skipped
    {"+7", 7},
    {"-12", -12},
    {"0", 0},
    {"-0", 0},
    {"007", 7},
    {"2147483647", kMax},
    {"-2147483648", kMin},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$1F", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"0x10", 16},
    {"0XaB", 0xAB},
    {"-$10", -16},
    {"$7FFFFFFF", kMax},
    {"$FFFFFFFF", -1},  // eight digits are a 32-bit pattern
    {"$80000000", kMin},
    {"-$FFFFFFFF", 1},
    {"-$80000000", kMin},
    {"$00000001", 1},
    {"$000000001", std::nullopt},  // nine digits
    {"$100000000", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$G", std::nullopt},
    {"0x1G", std::nullopt},
    {"42 ", std::nullopt},
    {"42\r", std::nullopt},
    {"42\n", std::nullopt},
    {"42\r\n", std::nullopt},
    {"\t42", std::nullopt},  // only the blank counts as leading space
    {"", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {" ", std::nullopt},
    {"--5", std::nullopt},
    {"- 5", std::nullopt},
    {"1.5", std::nullopt},
    {"1e3", std::nullopt},
    {"12a", std::nullopt},
};

TEST(StrToInt, FollowsThePlatformRules) {
  for (const Conversion& conversion : kConversions) {
    // Names the failing row, as the rows share the same assertions.
    SCOPED_TRACE(std::string("text '") + std::string(conversion.text) + "'");
    if (conversion.value) {
      EXPECT_EQ(StrToInt(conversion.text), *conversion.value);
    } else {
      EXPECT_THROW(StrToInt(conversion.text), Failure);
    }
  }
}

TEST(StrToInt, FailureQuotesTheWholeText) {
  // Both blanks are quoted, although the leading one alone would be skipped; the trailing one
  // causes the failure.
  EXPECT_THAT([&] { StrToInt(" 42 "); }, FailsWith("' 42 ' is not a valid integer value"));
}

TEST(IntToStr, WritesPlainDecimalDigits) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  // The magnitude of kMin does not fit in 32 signed bits, so negating it first would overflow.
  EXPECT_EQ(IntToStr(kMin), "-2147483648");
  EXPECT_EQ(IntToStr(kMax), "2147483647");
}

}  // namespace
}  // namespace tessaly
