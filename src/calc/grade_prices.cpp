/*
 * Finds the grade's field through GradeIndex and gives 0 when it names none.
 */
#include "calc/grade_prices.h"

#include <string_view>

namespace tessaly {

std::int64_t GradePrice(const GradePriceFields& prices, const std::string& grade) {
  const std::optional<std::size_t> field = GradeIndex(grade);
  return field ? prices[*field] : 0;
}

}  // namespace tessaly
