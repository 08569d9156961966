/*
 * Cuts a history to a period and splits its moments into the steps of each series. Both forms of
 * MomentsFrom rest on FirstFrom, a binary search that needs the moments sorted by Time; one copies
 * what it keeps, the other trims the vector it is given. StepsOf and StepsOfEach leave out absent
 * values, so a series may have fewer steps than there are moments.
 */
#include "calc/history_table.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessaly {

namespace {

// The first moment at or after `from`, and whether the one before it is carried to `from`.
template <class Moments>
std::pair<typename Moments::const_iterator, bool> FirstFrom(const Moments& moments,
                                                            std::int64_t from) {
  const auto first = std::lower_bound(
      moments.begin(), moments.end(), from,
      [](const HistoryMoment& moment, std::int64_t time) { return moment.Time < time; });
  // The end is ruled out before first is read. With moments at 10 and 20, a start of 15 finds 20
  // and carries 10, a start of 20 carries nothing, and a start of 25 finds the end and carries 20.
  return {first, first != moments.begin() && (first == moments.end() || first->Time != from)};
}

}  // namespace

std::vector<HistoryMoment> MomentsFrom(const std::vector<HistoryMoment>& moments,
                                       std::int64_t from) {
  const auto [first, carried] = FirstFrom(moments, from);
  std::vector<HistoryMoment> shown;
  shown.reserve(static_cast<std::size_t>(moments.end() - first) + 1);
  if (carried) {
    shown.push_back(*std::prev(first));
    shown.back().Time = from;
  }
  shown.insert(shown.end(), first, moments.end());
  return shown;
}

std::vector<HistoryMoment> MomentsFrom(std::vector<HistoryMoment>&& moments, std::int64_t from) {
  const auto [first, carried] = FirstFrom(moments, from);
  const auto kept = carried ? std::prev(first) : first;
  // Erasing invalidates both iterators, so the carried moment is reached through front()
  // afterwards; it is there because the erasure stopped just before it.
  moments.erase(moments.cbegin(), kept);
  if (carried) moments.front().Time = from;
  return std::move(moments);
}

std::vector<HistoryStep> StepsOf(const std::vector<HistoryMoment>& moments, std::size_t series) {
  std::vector<HistoryStep> steps;
  steps.reserve(moments.size());
  for (const HistoryMoment& moment : moments) {
    // The size is tested first because the index operator of HistoryValues does not check its
    // range.
    if (series >= moment.Values.size() || !moment.Values[series]) continue;
    steps.push_back({moment.Time, *moment.Values[series], moment.Since});
  }
  return steps;
}

std::vector<std::vector<HistoryStep>> StepsOfEach(const std::vector<HistoryMoment>& moments,
                                                  std::size_t count) {
  std::vector<std::vector<HistoryStep>> steps(count);
  for (std::vector<HistoryStep>& each : steps) each.reserve(moments.size());
  for (const HistoryMoment& moment : moments) {
    // A moment may hold fewer values than count; the series beyond them get no step from it.
    for (std::size_t series = 0; series < std::min(count, moment.Values.size()); ++series) {
      if (moment.Values[series])
        steps[series].push_back({moment.Time, *moment.Values[series], moment.Since});
    }
  }
  return steps;
}

}  // namespace tessaly
