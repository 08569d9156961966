// What the history window draws of a recipe: the shot's four figures or the prices of its
// materials, each a series of values over the recipe's points, and the words a screen reader
// hears of one series.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/price_history_points.h"
#include "records/records.h"

namespace tessaly {

// The two choices, in the order the window offers them.
enum class HistoryView { Shot, Materials };

struct HistorySeries {
  QString Title;
  // The value at a point in а., none where the point has none (no selling price, a failure).
  std::function<std::optional<double>(const HistoryPoint&)> ValueAt;
  // Named in the chart's one-line summary.
  bool Summarised = false;
};

// "Цена продажи", "Себестоимость 1", "Безубыточная цена", "Прибыль с 1" (the last summarised), or
// the crystal, ore and rope prices of the recipe's grade (all summarised).
std::vector<HistorySeries> SeriesOf(HistoryView view, const TRecipe& recipe);

// One step of a series: the value drawn from `Time` on, which took effect at `Since`.
struct HistoryStep {
  std::int64_t Time = 0;
  double Value = 0;
  std::int64_t Since = 0;
};

// The steps of a series from `from` on: the value in force at `from` (where a point before it
// gives one) held from there, then each point's value. The last one holds until now.
std::vector<HistoryStep> StepsOf(const HistorySeries& series,
                                 const std::vector<HistoryPoint>& points, std::int64_t from);

// "Прибыль с 1: от 3,2 до 8,6 а., сейчас 7,5"; empty for a series of no steps.
QString SummaryOf(const QString& title, const std::vector<HistoryStep>& steps,
                  char decimalSeparator);

// A value as the report writes money: "5,33".
QString MoneyText(double value, char decimalSeparator);

}  // namespace tessaly
