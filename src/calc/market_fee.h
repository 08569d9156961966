// The market's cut of every sale: a percentage with at most two decimals, held exactly as whole
// hundredths of a percent so that the figures after it stay exact and reproducible.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/extended_arithmetic.h"

namespace tessaly {

class MarketFee {
 public:
  // One hundred percent in the fee's unit.
  static constexpr std::int64_t kWhole = 10000;
  // 99.99 %: a fee of all the sale would leave nothing at any price, and no break-even price.
  static constexpr std::int64_t kMaximum = kWhole - 1;

  constexpr MarketFee() = default;
  // Hundredths of a percent, 0 to kMaximum; anything else throws Failure.
  static MarketFee FromHundredths(std::int64_t hundredths);

  constexpr std::int64_t Hundredths() const { return hundredths_; }
  constexpr bool IsZero() const { return hundredths_ == 0; }

  // The fee on an amount, in extended precision; exactly 0 when the fee is 0, so that an amount
  // less its fee is then the amount itself to the last bit.
  Extended On(Extended amount) const;
  // The amount less the fee.
  Extended Net(Extended amount) const { return amount - On(amount); }

 private:
  std::int64_t hundredths_ = 0;
};

// "5", "5,5", "5.25", "0,01": whole percent, then optionally the decimal separator (or a point)
// and one or two digits. None for more decimals, a sign, more than 99.99, blanks or other text.
std::optional<MarketFee> ParseMarketFee(std::string_view text, char decimalSeparator);

// The fee with a point, as the preferences keep it: "0", "5", "5.5", "5.25", "0.01".
std::string MarketFeeText(MarketFee fee);

// The fee as the user reads it, with the given separator: "5,25".
std::string MarketFeeText(MarketFee fee, char decimalSeparator);
// The fee with its percent sign, as every sentence of the program writes it: "5,25 %".
std::string MarketFeePercentText(MarketFee fee, char decimalSeparator);

}  // namespace tessaly
