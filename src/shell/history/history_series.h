// What the history window draws of a recipe: the shot's four figures, the prices of its
// materials, or the profit of every recipe of its grade, each a series of values over the
// moments its prices moved, and the words a screen reader hears of one series.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/history_table.h"
#include "calc/price_history_points.h"
#include "records/records.h"

namespace tessaly {

struct HistorySeries {
  QString Title;
  // The value at a point in а., none where the point has none (no selling price, a failure).
  std::function<std::optional<double>(const HistoryPoint&)> ValueAt;
  // Named in the chart's one-line summary.
  bool Summarised = false;
};

// "Цена продажи", "Себестоимость 1", "Безубыточная цена", "Прибыль с 1" (the last summarised).
std::vector<HistorySeries> ShotSeries();
// The crystal, ore and rope prices of the recipe's grade (all summarised).
std::vector<HistorySeries> MaterialSeries(const TRecipe& recipe);

// The moment of a point, a value of each series at it.
HistoryMoment MomentOf(const std::vector<HistorySeries>& series, const HistoryPoint& point);

// What the window shows of its choices: the series' titles, their moments over all the history
// (until the table takes the period's over), the prices a removal of a moment takes out, and
// whether the chart draws each series as a change from its first value, its prices being of too
// different sizes for one scale.
struct HistoryShown {
  struct Series {
    QString Title;
    bool Summarised = false;
  };
  std::vector<Series> Titles;
  std::vector<HistoryMoment> Moments;
  std::vector<std::string> Keys;
  bool Relative = false;
  // The chart's value axis: what its figures are, in what unit.
  QString ValueTitle;
};

// "Прибыль с 1: от 3,2 до 8,6 а., сейчас 7,5"; empty for a series of no steps.
QString SummaryOf(const QString& title, const std::vector<HistoryStep>& steps,
                  char decimalSeparator);

// What the pointer on a step shows: "Цена продажи: 8 а.", the number as the table writes it,
// and on the next line when it took effect.
QString StepTipText(const QString& title, const HistoryStep& step, char decimalSeparator);

// A value as the report writes money: "5,33".
QString MoneyText(double value, char decimalSeparator);

}  // namespace tessaly
