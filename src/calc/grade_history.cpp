/*
 * Merges the separate histories of several recipes into one timeline. The points of each recipe
 * are computed first and their times gathered into one sorted list without repeats; a single walk
 * over that list then gives each moment the latest value every recipe has by that time. The
 * recipes' order ties points, cursors and values together by index.
 */
#include "calc/grade_history.h"

#include <algorithm>

#include "calc/overview_columns.h"

namespace tessaly {

std::optional<double> UnitProfitOf(const HistoryPoint& point) {
  return FigureOf(OverviewColumns::UnitProfitColumn, point.Figures);
}

std::vector<HistoryMoment> GradeProfitMoments(const std::vector<GradeHistoryRecipe>& recipes,
                                              const CalcEntries& entries,
                                              const std::vector<PriceChange>& changes,
                                              std::int64_t now, MarketFee fee,
                                              std::int64_t shownFrom) {
  std::vector<std::vector<HistoryPoint>> points;
  std::vector<std::int64_t> times;
  for (const GradeHistoryRecipe& each : recipes) {
    points.push_back(ComputeHistoryPoints(each.Index, *each.Recipe, entries, each.SellingPrice,
                                          each.Keys, changes, fee, shownFrom));
    AddPointOfNow(points.back(), each.Index, *each.Recipe, entries, each.SellingPrice, now, fee);
    for (const HistoryPoint& point : points.back()) times.push_back(point.Time);
  }
  std::sort(times.begin(), times.end());
  // unique removes only neighbouring repeats, so the sort must come first; recipes whose points
  // share a time then share one moment.
  times.erase(std::unique(times.begin(), times.end()), times.end());

  std::vector<HistoryMoment> moments;
  std::vector<std::size_t> next(recipes.size(), 0);  // each recipe's first point not yet passed
  for (const std::int64_t time : times) {
    HistoryMoment moment{time, time, {}, {}, false};
    for (std::size_t recipe = 0; recipe < recipes.size(); ++recipe) {
      const std::vector<HistoryPoint>& own = points[recipe];
      // Cursors only move forward, which needs each recipe's points oldest first. With points at
      // 10 and 30 and times 10, 20 and 30, the cursor stands at 1, 1 and 2, so the moment at 20
      // repeats the value of 10.
      while (next[recipe] < own.size() && own[next[recipe]].Time <= time) {
        // A recorded point of this moment makes the moment a recorded one.
        if (own[next[recipe]].Time == time && own[next[recipe]].Recorded) moment.Recorded = true;
        ++next[recipe];
      }
      // The cursor is one past the point in force, so 0 means no point yet and must be tested
      // before 1 is subtracted.
      moment.Values.push_back(next[recipe] == 0 ? std::nullopt
                                                : UnitProfitOf(own[next[recipe] - 1]));
    }
    moments.push_back(std::move(moment));
  }
  return moments;
}

}  // namespace tessaly
