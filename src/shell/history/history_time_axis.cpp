#include "shell/history/history_time_axis.h"

#include <QDateTime>
#include <algorithm>

namespace tessaly {
namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;
// Each tick divides the next, and days go by powers of two from a fixed day, so that a tick of a
// zoomed part falls on one of the whole range.
constexpr std::int64_t kHourTicks[] = {1, 3, 6, 12};

// The start of the local hour or day (of `hours` hours or `days` days since a local midnight)
// at or before `time`.
std::int64_t TickAtOrBefore(std::int64_t time, std::int64_t hours, std::int64_t days) {
  const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
  const QDate date = local.date();
  if (days == 0) {
    const int hour = local.time().hour() / static_cast<int>(hours) * static_cast<int>(hours);
    return QDateTime(date, QTime(hour, 0)).toSecsSinceEpoch();
  }
  // Counted from a fixed day, so that a tick of some days stays put as the range moves.
  const std::int64_t day = date.toJulianDay();
  return QDateTime(QDate::fromJulianDay(day - day % days), QTime(0, 0)).toSecsSinceEpoch();
}

TimeAxisRange Fit(std::int64_t from, std::int64_t to, std::int64_t hours, std::int64_t days) {
  const std::int64_t tick = days == 0 ? hours * kHour : days * kDay;
  TimeAxisRange range;
  range.Start = TickAtOrBefore(from, hours, days);
  range.Hours = days == 0;
  const std::int64_t ticks = std::max<std::int64_t>((to - range.Start + tick - 1) / tick, 1);
  range.End = range.Start + ticks * tick;
  range.Ticks = static_cast<int>(ticks) + 1;
  return range;
}

}  // namespace

TimeAxisRange WholeTickRange(std::int64_t from, std::int64_t to) {
  to = std::max(to, from);
  for (const std::int64_t hours : kHourTicks) {
    const TimeAxisRange range = Fit(from, to, hours, 0);
    if (range.Ticks <= kMostTimeTicks) return range;
  }
  for (std::int64_t days = 1;; days *= 2) {
    const TimeAxisRange range = Fit(from, to, 0, days);
    if (range.Ticks <= kMostTimeTicks) return range;
  }
}

}  // namespace tessaly
