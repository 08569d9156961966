#include "records/grades.h"

#include "base/ascii_case.h"

namespace tessaly {

std::string GradeKey(std::string_view grade) {
  return LowerAscii(std::string(grade));
}

}  // namespace tessaly
