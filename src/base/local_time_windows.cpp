/*
 * Converts through localtime_s, whose result argument comes first, unlike localtime_r.
 */
#include "base/local_time.h"

namespace tessaly {

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  ::localtime_s(&local, &moment);
  return local;
}

}  // namespace tessaly
