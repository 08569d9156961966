// The five grades of crystals, ropes and recipes, lowest first. Each grade has a price field of
// its own for crystals and for ropes, and an element of its own under each price in config.xml.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

inline constexpr std::size_t kGradeCount = 5;

// One value per grade, lowest first.
template <class Value>
using PerGrade = std::array<Value, kGradeCount>;

// The grades' letters as the windows and the report write them.
inline constexpr PerGrade<std::string_view> kGradeLetters = {"D", "C", "B", "A", "S"};
// The grades' keys, their letters lower-cased: the names of their elements in config.xml and
// the overview's grade filter.
inline constexpr PerGrade<std::string_view> kGradeKeys = {"d", "c", "b", "a", "s"};

// The grade, counted from D, whose letter is the first character of `grade`, in either case;
// none for any other letter and for an empty grade, which has no letter at all.
std::optional<std::size_t> GradeIndex(const std::string& grade);

// A recipe's grade as config.xml and the grade filter key it: A-Z lower-cased, like kGradeKeys.
std::string GradeKey(std::string_view grade);

}  // namespace tessaly
