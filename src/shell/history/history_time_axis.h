// The chart's time axis: a span of local time from the first moment shown to the last, and the
// ticks inside it on whole minutes, hours or days, few enough for their labels to fit.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// The shortest span the chart shows: a history of one moment is drawn centred in this much time,
// and the zoom stops here.
inline constexpr std::int64_t kShortestTimeSpan = 2 * 60;

struct TimeSpan {
  std::int64_t Start = 0;  // UTC seconds
  std::int64_t End = 0;
};

struct TimeTicks {
  std::vector<std::int64_t> Times;  // UTC seconds, inside the span, ends included
  bool Minutes = false;             // ticks within a day, whose labels need the time of day
};

// Under a chart of the window's first width, labels "dd.MM HH:mm" fit about this many.
inline constexpr int kMostTimeTicks = 9;

// `from` .. `to` itself, or kShortestTimeSpan centred on it where it is shorter.
TimeSpan ShownSpan(std::int64_t from, std::int64_t to);

// The whole local minutes, hours or days inside the span, their step the shortest of 1, 5, 10,
// 15 and 30 minutes, 1, 3, 6 and 12 hours or 1, 2, 4 ... days that gives at most kMostTimeTicks.
TimeTicks WholeTicksWithin(TimeSpan span);

}  // namespace tessaly
