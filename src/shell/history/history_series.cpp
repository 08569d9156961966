#include "shell/history/history_series.h"

#include <algorithm>
#include <utility>

#include "base/ascii_case.h"
#include "calc/calculation.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

// A figure of the overview's row; a failed row has none, an unpriced one no price nor profit.
template <class Figure>
HistorySeries ShotSeries(const char* title, Figure figure, bool needsPrice) {
  return {UiText(title), [figure, needsPrice](const HistoryPoint& point) -> std::optional<double> {
            const OverviewRow& row = point.Figures;
            if (row.Failed() || (needsPrice && !row.Priced)) return std::nullopt;
            return static_cast<double>(figure(row));
          }};
}

template <class Price>
HistorySeries MaterialSeries(const QString& title, Price price) {
  return {title,
          [price](const HistoryPoint& point) -> std::optional<double> {
            return static_cast<double>(price(point.Prices));
          },
          true};
}

}  // namespace

std::vector<HistorySeries> SeriesOf(HistoryView view, const TRecipe& recipe) {
  if (view == HistoryView::Materials) {
    const QString grade = ToQt(UpperAscii(recipe.Grade));
    return {
        MaterialSeries(UiText("Кристалл ") + grade,
                       [](const RecipePrices& p) { return p.Crystal; }),
        MaterialSeries(ToQt(OreTitle(recipe)), [](const RecipePrices& p) { return p.Ore; }),
        MaterialSeries(UiText("Rope of Magic ") + grade,
                       [](const RecipePrices& p) { return p.Rope; }),
    };
  }
  std::vector<HistorySeries> series = {
      ShotSeries(
          "Цена продажи", [](const OverviewRow& row) { return row.UnitPrice; }, true),
      ShotSeries(
          "Себестоимость 1", [](const OverviewRow& row) { return row.UnitCost; }, false),
      ShotSeries(
          "Безубыточная цена", [](const OverviewRow& row) { return row.BreakEvenPrice; }, false),
      ShotSeries(
          "Прибыль с 1", [](const OverviewRow& row) { return row.UnitProfit; }, true),
  };
  series.back().Summarised = true;
  return series;
}

std::vector<HistoryStep> StepsOf(const HistorySeries& series,
                                 const std::vector<HistoryPoint>& points, std::int64_t from) {
  std::vector<HistoryStep> steps;
  std::optional<HistoryStep> before;
  for (const HistoryPoint& point : points) {
    const std::optional<double> value = series.ValueAt(point);
    if (!value) continue;
    if (point.Time < from) {
      before = HistoryStep{from, *value, point.Time};
      continue;
    }
    if (before) steps.push_back(*std::exchange(before, std::nullopt));
    steps.push_back({point.Time, *value, point.Time});
  }
  if (before) steps.push_back(*before);
  return steps;
}

QString SummaryOf(const QString& title, const std::vector<HistoryStep>& steps,
                  char decimalSeparator) {
  if (steps.empty()) return {};
  const auto [lowest, highest] = std::minmax_element(
      steps.begin(), steps.end(),
      [](const HistoryStep& a, const HistoryStep& b) { return a.Value < b.Value; });
  return title + UiText(": от ") + MoneyText(lowest->Value, decimalSeparator) + UiText(" до ") +
         MoneyText(highest->Value, decimalSeparator) + UiText(" а., сейчас ") +
         MoneyText(steps.back().Value, decimalSeparator);
}

QString MoneyText(double value, char decimalSeparator) {
  return ToQt(FormatReportNumber(value, decimalSeparator));
}

}  // namespace tessaly
