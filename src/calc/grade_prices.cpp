/*
 * Looks up a grade's price by comparing its first letter, lowercased, with the first character of
 * each kGradeKeys entry; keys and price fields must therefore share one order.
 */
#include "calc/grade_prices.h"

#include <string_view>

#include "base/ascii_case.h"

namespace tessaly {

std::int64_t GradePrice(const GradePriceFields& prices, const std::string& grade) {
  if (grade.empty()) return 0;
  const char key = LowerAscii(grade.front());
  for (std::size_t field = 0; field < kGradeCount; ++field) {
    if (kGradeKeys[field].front() == key) return prices[field];
  }
  return 0;
}

}  // namespace tessaly
