/*
 * Turns a typed percentage into a whole count of hundredths of a percent, takes that share of an
 * amount, and writes the count back as text. ParseMarketFee answers none for text of the wrong
 * shape or range before it calls FromHundredths, so the Failure thrown there is for callers that
 * pass a number directly. The text functions work from the same whole count, so no rounding enters
 * between reading a fee and writing it.
 */
#include "calc/market_fee.h"

#include "base/cp1251.h"
#include "base/failure.h"

namespace tessaly {
namespace {

constexpr std::int64_t kHundredthsPerPercent = 100;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digits of `text`, or none when it is empty or holds anything but digits. The value is
// checked against the limit at each digit, so no length of text can overflow it.
std::optional<std::int64_t> Digits(std::string_view text, std::int64_t limit) {
  // Refusing empty text here is what makes ParseMarketFee turn down "5." and ".5", where one side
  // of the separator is empty.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

MarketFee MarketFee::FromHundredths(std::int64_t hundredths) {
  if (hundredths < 0 || hundredths > kMaximum) {
    throw Failure("Комиссия рынка должна быть от 0 до 99,99 %."_cp1251);
  }
  MarketFee fee;
  fee.hundredths_ = hundredths;
  return fee;
}

Extended MarketFee::On(Extended amount) const {
  // A fee of 525 on 1000 gives 1000 * 525 / 10000 = 52.5.
  return amount * hundredths_ / kWhole;
}

std::optional<MarketFee> ParseMarketFee(std::string_view text, char decimalSeparator) {
  // The first of either separator splits the text. A second one falls among the decimals, where it
  // is no digit and the text is refused. Without a separator the whole text is the percent.
  const auto separator = text.find_first_of(std::string{'.', decimalSeparator});
  const auto whole = Digits(text.substr(0, separator), MarketFee::kMaximum);
  if (!whole) return std::nullopt;
  std::int64_t hundredths = *whole * kHundredthsPerPercent;
  if (separator != std::string_view::npos) {
    const std::string_view decimals = text.substr(separator + 1);
    if (decimals.size() > 2) return std::nullopt;
    const auto fraction = Digits(decimals, kHundredthsPerPercent);
    if (!fraction) return std::nullopt;
    // A single decimal counts tenths: "5.5" gives 500 + 50 = 550, while "5.05" gives 500 + 5 =
    // 505.
    hundredths += decimals.size() == 1 ? *fraction * 10 : *fraction;
  }
  // The limit given to Digits for the whole part is in hundredths, so "100" passes there as 100
  // percent and is turned down here as 10000.
  if (hundredths > MarketFee::kMaximum) return std::nullopt;
  return MarketFee::FromHundredths(hundredths);
}

std::string MarketFeeText(MarketFee fee, char decimalSeparator) {
  const std::int64_t hundredths = fee.Hundredths();
  std::string text = std::to_string(hundredths / kHundredthsPerPercent);
  const std::int64_t fraction = hundredths % kHundredthsPerPercent;
  if (fraction == 0) return text;
  text += decimalSeparator;
  // The tenths digit is written even when it is 0, and a hundredths digit of 0 is dropped: 501
  // becomes "5.01", 550 becomes "5.5".
  text += static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  return text;
}

std::string MarketFeePercentText(MarketFee fee, char decimalSeparator) {
  return MarketFeeText(fee, decimalSeparator) + " %";
}

std::string MarketFeeText(MarketFee fee) {
  return MarketFeeText(fee, '.');
}

}  // namespace tessaly
