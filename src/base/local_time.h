// The local time of a moment, by the system's own thread-safe call (local_time_posix.cpp,
// local_time_windows.cpp).
#pragma once

#include <ctime>

namespace tessaly {

std::tm LocalTime(std::time_t moment);

}  // namespace tessaly
