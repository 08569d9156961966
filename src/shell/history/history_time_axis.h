// The chart's time axis: a span of local time widened to whole ticks (hours or days), so that
// each label falls on a whole hour or a midnight, and few enough for their labels to fit.
#pragma once

#include <cstdint>

namespace tessaly {

struct TimeAxisRange {
  std::int64_t Start = 0;  // UTC seconds, a whole tick of local time
  std::int64_t End = 0;
  int Ticks = 2;       // the labels, ends included
  bool Hours = false;  // ticks of hours, whose labels need the time beside the date
};

// Under a chart of the window's first width, labels "dd.MM HH:mm" fit about this many.
inline constexpr int kMostTimeTicks = 9;

// The smallest range of whole ticks that holds `from` .. `to`, its tick the shortest of 1, 3, 6
// and 12 hours or of 1, 2, 4 ... days that gives at most kMostTimeTicks labels; at least one
// tick long.
TimeAxisRange WholeTickRange(std::int64_t from, std::int64_t to);

}  // namespace tessaly
