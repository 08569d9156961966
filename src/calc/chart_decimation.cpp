/*
 * Thins a long series in one forward pass: neighbouring steps that fall in the same slice of time
 * form a group, and each group gives up to four of its own. The steps must be oldest first, since
 * a group ends at the first step that falls in another slice.
 */
#include "calc/chart_decimation.h"

#include <algorithm>

namespace tessaly {

std::vector<HistoryStep> DecimatedSteps(const std::vector<HistoryStep>& steps, std::int64_t end) {
  if (steps.size() <= kDecimatedSteps) return steps;
  const std::int64_t start = steps.front().Time;
  // Taking at least one second for the span keeps the width above zero, so sliceOf can divide by
  // it even when all the steps share one time.
  const double width = static_cast<double>(std::max<std::int64_t>(end - start, 1)) / kChartSlices;
  const auto sliceOf = [&](const HistoryStep& step) {
    return static_cast<std::int64_t>(static_cast<double>(step.Time - start) / width);
  };
  std::vector<HistoryStep> drawn;
  for (std::size_t first = 0; first < steps.size();) {
    const std::int64_t slice = sliceOf(steps[first]);
    std::size_t last = first;
    std::size_t lowest = first;
    std::size_t highest = first;
    for (std::size_t next = first + 1; next < steps.size() && sliceOf(steps[next]) == slice;
         ++next) {
      last = next;
      if (steps[next].Value < steps[lowest].Value) lowest = next;
      if (steps[next].Value > steps[highest].Value) highest = next;
    }
    // Put in index order, the four keep the order of time and equal ones stand side by side: a
    // slice of the single step 7 gives 7, 7, 7, 7 and is drawn once.
    const std::size_t kept[] = {first, std::min(lowest, highest), std::max(lowest, highest), last};
    for (std::size_t k = 0; k < 4; ++k) {
      if (k == 0 || kept[k] != kept[k - 1]) drawn.push_back(steps[kept[k]]);
    }
    first = last + 1;
  }
  return drawn;
}

}  // namespace tessaly
