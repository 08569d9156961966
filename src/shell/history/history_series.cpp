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
HistorySeries Shot(const char* title, Figure figure, bool needsPrice) {
  return {UiText(title), [figure, needsPrice](const HistoryPoint& point) -> std::optional<double> {
            const OverviewRow& row = point.Figures;
            if (row.Failed() || (needsPrice && !row.Priced)) return std::nullopt;
            return static_cast<double>(figure(row));
          }};
}

template <class Price>
HistorySeries Material(const QString& title, Price price) {
  return {title,
          [price](const HistoryPoint& point) -> std::optional<double> {
            return static_cast<double>(price(point.Prices));
          },
          true};
}

}  // namespace

std::vector<HistorySeries> ShotSeries() {
  std::vector<HistorySeries> series = {
      Shot(
          "Цена продажи", [](const OverviewRow& row) { return row.UnitPrice; }, true),
      Shot(
          "Себестоимость 1", [](const OverviewRow& row) { return row.UnitCost; }, false),
      Shot(
          "Безубыточная цена", [](const OverviewRow& row) { return row.BreakEvenPrice; }, false),
      Shot(
          "Прибыль с 1", [](const OverviewRow& row) { return row.UnitProfit; }, true),
  };
  series.back().Summarised = true;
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

std::vector<HistoryMoment> MomentsOf(const std::vector<HistorySeries>& series,
                                     const std::vector<HistoryPoint>& points) {
  std::vector<HistoryMoment> moments;
  moments.reserve(points.size());
  for (const HistoryPoint& point : points) {
    HistoryMoment moment{point.Time, point.Time, {}, point.Figures.FailureMessage, point.Recorded};
    for (const HistorySeries& each : series) moment.Values.push_back(each.ValueAt(point));
    moments.push_back(std::move(moment));
  }
  return moments;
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
