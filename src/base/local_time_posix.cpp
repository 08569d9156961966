/*
 * Converts through localtime_r into a local tm, sharing no static buffer.
 */
#include "base/local_time.h"

namespace tessaly {

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  ::localtime_r(&moment, &local);
  return local;
}

}  // namespace tessaly
