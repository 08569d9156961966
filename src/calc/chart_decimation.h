// How many steps a chart draws of a long series. A chart is some hundreds of pixels wide: above
// kDecimatedSteps steps a series is drawn by the first, lowest, highest and last step of each
// of kChartSlices slices of its time, which looks the same; the table and the tooltip keep
// every step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/history_table.h"

namespace tessaly {

inline constexpr std::size_t kChartSlices = 600;
// Each slice keeps at most four steps, so fewer steps than this are drawn as they are.
inline constexpr std::size_t kDecimatedSteps = 4 * kChartSlices;

// The steps drawn of `steps` (oldest first) on a chart that ends at `end`: all of them up to
// kDecimatedSteps, else at most four of each slice of the time from the first step to `end`,
// the first and last kept, in their order.
std::vector<HistoryStep> DecimatedSteps(const std::vector<HistoryStep>& steps, std::int64_t end);

}  // namespace tessaly
