#include "calc/grade_prices.h"

#include <string_view>

#include "base/ascii_case.h"

namespace tessaly {

std::int64_t GradePrice(const GradePriceFields& prices, const std::string& grade) {
  if (grade.empty()) return 0;
  constexpr std::string_view kGradeLetters = "dcbas";
  const auto field = kGradeLetters.find(LowerAscii(grade.front()));
  return field == std::string_view::npos ? 0 : prices[field];
}

}  // namespace tessaly
