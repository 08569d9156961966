// The crystal and rope prices of a recipe's grade.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "records/grades.h"

namespace tessaly {

// One price field per grade, in the order D, C, B, A, S.
using GradePriceFields = PerGrade<std::int32_t>;

// The price of the grade whose letter is the first character of `grade`, in either case;
// 0 for any other letter and for an empty grade, which has no letter at all.
std::int64_t GradePrice(const GradePriceFields& prices, const std::string& grade);

}  // namespace tessaly
