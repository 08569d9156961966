#include "shell/history/history_time_axis.h"

#include <QDateTime>
#include <algorithm>

namespace tessaly {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kDay = 24 * 60 * kMinute;
// Each step divides the next (but 10 and 15 minutes, both dividing 30), and days go by powers of
// two from a fixed day, so that a tick of a zoomed part falls on one of the whole range.
constexpr std::int64_t kMinuteSteps[] = {1, 5, 10, 15, 30, 60, 180, 360, 720};

// The start of the local minute or day (of `minutes` minutes since a local midnight, or of
// `days` days since a fixed day) at or before `time`.
std::int64_t TickAtOrBefore(std::int64_t time, std::int64_t minutes, std::int64_t days) {
  const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
  const QDate date = local.date();
  if (days == 0) {
    const int ofDay = local.time().hour() * 60 + local.time().minute();
    const int tick = ofDay / static_cast<int>(minutes) * static_cast<int>(minutes);
    return QDateTime(date, QTime(tick / 60, tick % 60)).toSecsSinceEpoch();
  }
  const std::int64_t day = date.toJulianDay();
  return QDateTime(QDate::fromJulianDay(day - day % days), QTime(0, 0)).toSecsSinceEpoch();
}

// The ticks inside the span, or none once there would be more than kMostTimeTicks.
std::vector<std::int64_t> Ticks(TimeSpan span, std::int64_t minutes, std::int64_t days) {
  const std::int64_t step = days == 0 ? minutes * kMinute : days * kDay;
  std::vector<std::int64_t> ticks;
  std::int64_t tick = TickAtOrBefore(span.Start, minutes, days);
  while (tick <= span.End) {
    if (tick >= span.Start) {
      if (static_cast<int>(ticks.size()) == kMostTimeTicks) return {};
      ticks.push_back(tick);
    }
    // Half a step more lands inside the next step whatever a clock change took or gave.
    const std::int64_t next = TickAtOrBefore(tick + step + step / 2, minutes, days);
    tick = next > tick ? next : tick + step;
  }
  return ticks;
}

}  // namespace

TimeSpan ShownSpan(std::int64_t from, std::int64_t to) {
  to = std::max(to, from);
  if (to - from >= kShortestTimeSpan) return {from, to};
  const std::int64_t start = from + (to - from) / 2 - kShortestTimeSpan / 2;
  return {start, start + kShortestTimeSpan};
}

TimeTicks WholeTicksWithin(TimeSpan span) {
  for (const std::int64_t minutes : kMinuteSteps) {
    std::vector<std::int64_t> ticks = Ticks(span, minutes, 0);
    if (!ticks.empty()) return {std::move(ticks), true};
  }
  for (std::int64_t days = 1;; days *= 2) {
    std::vector<std::int64_t> ticks = Ticks(span, 0, days);
    if (!ticks.empty() || (span.End - span.Start) < days * kDay) return {std::move(ticks), false};
  }
}

}  // namespace tessaly
