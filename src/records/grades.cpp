/*
 * Turns grade text into an index or a lower-cased key.
 */
#include "records/grades.h"

#include "base/ascii_case.h"

namespace tessaly {

// Characters after the first are ignored: "Sx" gives 4, just as "s" does.
std::optional<std::size_t> GradeIndex(const std::string& grade) {
  if (grade.empty()) return std::nullopt;
  const char key = LowerAscii(grade.front());
  for (std::size_t field = 0; field < kGradeCount; ++field) {
    if (kGradeKeys[field].front() == key) return field;
  }
  return std::nullopt;
}

std::string GradeKey(std::string_view grade) {
  return LowerAscii(std::string(grade));
}

}  // namespace tessaly
