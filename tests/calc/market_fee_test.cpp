// The market fee as typed and as kept: whole hundredths of a percent, from either separator.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/failure.h"
#include "calc/market_fee.h"

namespace tessaly::test {
namespace {

struct FeeText {
  const char* text;
  std::optional<std::int64_t> hundredths;  // none: refused
};

TEST(MarketFee, ParsedFromTheUsersSeparatorOrAPoint) {
  const FeeText cases[] = {
      {"0", 0},        {"5", 500},
      {"5,5", 550},    {"5.25", 525},
      {"0,01", 1},     {"0.1", 10},
      {"99,99", 9999}, {"99", 9900},
      {"05", 500},     {"007,50", 750},
      {"100", {}},     {"99,991", {}},
      {"5,255", {}},   {"-1", {}},
      {"+1", {}},      {"", {}},
      {",5", {}},      {"5,", {}},
      {"5,5,5", {}},   {" 5", {}},
      {"5 ", {}},      {"5%", {}},
      {"abc", {}},     {"1e2", {}},
      {"5;5", {}},     {"99999999999999999999", {}},
  };
  for (const FeeText& c : cases) {
    SCOPED_TRACE(c.text);
    const auto fee = ParseMarketFee(c.text, ',');
    ASSERT_EQ(fee.has_value(), c.hundredths.has_value());
    if (fee) {
      EXPECT_EQ(fee->Hundredths(), *c.hundredths);
    }
  }
  // Under a point separator a comma is not a separator.
  EXPECT_EQ(ParseMarketFee("5.5", '.')->Hundredths(), 550);
  EXPECT_FALSE(ParseMarketFee("5,5", '.').has_value());
}

TEST(MarketFee, WrittenWithAPointAndReadBack) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"}, {500, "5"}, {550, "5.5"}, {525, "5.25"}, {1, "0.01"}, {9999, "99.99"}, {10, "0.1"}};
  for (const auto& [hundredths, text] : cases) {
    const MarketFee fee = MarketFee::FromHundredths(hundredths);
    EXPECT_EQ(MarketFeeText(fee), text);
    EXPECT_EQ(ParseMarketFee(MarketFeeText(fee), ',')->Hundredths(), hundredths);
  }
  EXPECT_EQ(MarketFeeText(MarketFee::FromHundredths(525), ','), "5,25");
}

TEST(MarketFee, OutsideItsRangeIsRefused) {
  EXPECT_THROW(MarketFee::FromHundredths(-1), Failure);
  EXPECT_THROW(MarketFee::FromHundredths(MarketFee::kMaximum + 1), Failure);
}

// No fee takes nothing off, to the last bit; a fee takes its exact share.
TEST(MarketFee, TakenOffAnAmount) {
  const Extended amount = 174300.0L / 3;
  EXPECT_EQ(MarketFee().Net(amount), amount);
  EXPECT_EQ(MarketFee().On(amount), 0);
  EXPECT_EQ(MarketFee::FromHundredths(500).Net(174300), 165585);
  EXPECT_EQ(MarketFee::FromHundredths(9999).Net(10000), 1);
}

}  // namespace
}  // namespace tessaly::test
