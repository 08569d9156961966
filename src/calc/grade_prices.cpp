#include "calc/grade_prices.h"

#include <string_view>

#include "base/ascii_case.h"

namespace tessaly {

std::optional<std::size_t> GradeIndex(const std::string& grade) {
  if (grade.empty()) return std::nullopt;
  const char key = LowerAscii(grade.front());
  for (std::size_t field = 0; field < kGradeCount; ++field) {
    if (kGradeKeys[field].front() == key) return field;
  }
  return std::nullopt;
}

std::int64_t GradePrice(const GradePriceFields& prices, const std::string& grade) {
  const std::optional<std::size_t> field = GradeIndex(grade);
  return field ? prices[*field] : 0;
}

}  // namespace tessaly
