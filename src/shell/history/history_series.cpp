/*
 * Turns a history point into values and the values into words. Each HistorySeries carries a
 * function that reads one number from a HistoryPoint: Shot binds an overview column to it,
 * Material a getter of one price. MomentOf runs these functions over a point, and MoneyText gives
 * the summary, the tip and the history table one number format.
 */
#include "shell/history/history_series.h"

#include <algorithm>
#include <utility>

#include "base/ascii_case.h"
#include "calc/calculation.h"
#include "calc/overview_columns.h"
#include "shell/common/qt_text.h"
#include "shell/history/history_model.h"

namespace tessaly {
namespace {

// The shot's series are the overview's columns of these figures, in this order: the figure and
// whether it needs a selling price come from the column table, and so does the name.
constexpr OverviewColumns::Column kShotColumns[] = {
    OverviewColumns::UnitPriceColumn, OverviewColumns::UnitCostColumn,
    OverviewColumns::BreakEvenColumn, OverviewColumns::UnitProfitColumn};

HistorySeries Shot(OverviewColumns::Column column) {
  // The function keeps its own copy of the column, so it stays usable after this call returns.
  // Profit alone goes into the summary.
  return {ToQt(SeriesTitleOf(column)),
          [column](const HistoryPoint& point) { return FigureOf(column, point.Figures); },
          column == OverviewColumns::UnitProfitColumn};
}

template <class Price>
HistorySeries Material(const QString& title, Price price) {
  return {title,
          [price](const HistoryPoint& point) -> std::optional<double> {
            // A material has a value at every point, even where the calculation failed; a price of
            // 0 is a value too, not a gap.
            return static_cast<double>(price(point.Prices));
          },
          true};
}

}  // namespace

std::vector<HistorySeries> ShotSeries() {
  std::vector<HistorySeries> series;
  for (const OverviewColumns::Column column : kShotColumns) series.push_back(Shot(column));
  return series;
}

std::vector<HistorySeries> MaterialSeries(const TRecipe& recipe) {
  const QString grade = ToQt(UpperAscii(recipe.Grade));
  return {
      Material(UiText("Кристалл ") + grade, [](const RecipePrices& p) { return p.Crystal; }),
      Material(ToQt(OreTitle(recipe)), [](const RecipePrices& p) { return p.Ore; }),
      Material(UiText("Rope of Magic ") + grade, [](const RecipePrices& p) { return p.Rope; }),
  };
}

HistoryMoment MomentOf(const std::vector<HistorySeries>& series, const HistoryPoint& point) {
  HistoryMoment moment{point.Time, point.Time, {}, point.Figures.FailureMessage, point.Recorded};
  // A value is pushed even when it is none, so Values[i] stays the value of series[i]; skipping
  // one would shift later values under the wrong titles.
  for (const HistorySeries& each : series) moment.Values.push_back(each.ValueAt(point));
  return moment;
}

QString SummaryOf(const QString& title, const std::vector<HistoryStep>& steps,
                  char decimalSeparator) {
  if (steps.empty()) return {};
  // The empty list has returned above, so both iterators and back() below are valid. The steps
  // must come oldest first, as the last is told as the current value: 5, 9, 7 gives a range of 5
  // to 9 and 7 now.
  const auto [lowest, highest] = std::minmax_element(
      steps.begin(), steps.end(),
      [](const HistoryStep& a, const HistoryStep& b) { return a.Value < b.Value; });
  return title + UiText(": от ") + MoneyText(lowest->Value, decimalSeparator) + UiText(" до ") +
         MoneyText(highest->Value, decimalSeparator) + UiText(" а., сейчас ") +
         MoneyText(steps.back().Value, decimalSeparator);
}

QString StepTipText(const QString& title, const HistoryStep& step, char decimalSeparator) {
  return title + QStringLiteral(": ") + MoneyText(step.Value, decimalSeparator) +
         UiText(" а.\nс ") + HistoryDateText(step.Since);
}

QString MoneyText(double value, char decimalSeparator) {
  return ToQt(FormatReportNumber(value, decimalSeparator));
}

}  // namespace tessaly
