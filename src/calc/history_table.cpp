#include "calc/history_table.h"

#include <algorithm>

namespace tessaly {

std::vector<HistoryMoment> MomentsFrom(const std::vector<HistoryMoment>& moments,
                                       std::int64_t from) {
  const auto first = std::lower_bound(
      moments.begin(), moments.end(), from,
      [](const HistoryMoment& moment, std::int64_t time) { return moment.Time < time; });
  std::vector<HistoryMoment> shown;
  shown.reserve(static_cast<std::size_t>(moments.end() - first) + 1);
  if (first != moments.begin() && (first == moments.end() || first->Time != from)) {
    shown.push_back(*std::prev(first));
    shown.back().Time = from;
  }
  shown.insert(shown.end(), first, moments.end());
  return shown;
}

std::vector<HistoryStep> StepsOf(const std::vector<HistoryMoment>& moments, std::size_t series) {
  std::vector<HistoryStep> steps;
  for (const HistoryMoment& moment : moments) {
    if (series >= moment.Values.size() || !moment.Values[series]) continue;
    steps.push_back({moment.Time, *moment.Values[series], moment.Since});
  }
  return steps;
}

}  // namespace tessaly
