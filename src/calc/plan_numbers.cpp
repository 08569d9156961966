#include "calc/plan_numbers.h"

#include <cstddef>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/report_lines.h"

namespace tessaly {
namespace {

// The Russian number format's group separator, in Windows-1251: a no-break space, so that a
// figure never breaks across lines and copies as the figure it reads.
constexpr char kGroupSeparator = '\xA0';
// Four digits read at a glance and stay whole, as Russian typesetting leaves them.
constexpr std::size_t kFewestGroupedDigits = 5;

// The figure with the thousands of its whole part set apart: "279998,44к." -> "279 998,44к.".
std::string Grouped(std::string figure) {
  const std::size_t first = figure.starts_with('-') ? 1 : 0;
  std::size_t end = first;
  while (end < figure.size() && figure[end] >= '0' && figure[end] <= '9') ++end;
  if (end - first < kFewestGroupedDigits) return figure;
  for (std::size_t at = end; at - first > 3;) {
    at -= 3;
    figure.insert(at, 1, kGroupSeparator);
  }
  return figure;
}

}  // namespace

std::string PlanCount(std::int64_t count) {
  return Grouped(IntToStr(count));
}

std::string PlanThousands(Extended amount, char decimalSeparator) {
  return Grouped(ThousandsFigure(amount, decimalSeparator));
}

// In whole digits, not through the report's double: a break-even price from 10^15 up has more
// digits than a double holds, and the price shown must be the one that breaks even.
std::string PlanUnitPrice(std::int64_t price) {
  return Grouped(IntToStr(price)) + Utf8ToCp1251("а.");
}

}  // namespace tessaly
