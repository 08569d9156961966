// The history window's figures without a window: a period's moments with the values in force at
// its start, the steps of one series, the chart's decimation of a long series and the CSV text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "calc/chart_decimation.h"
#include "calc/csv_fields.h"
#include "calc/history_table.h"

namespace tessaly {

bool operator==(const HistoryStep& one, const HistoryStep& other) {
  return one.Time == other.Time && one.Value == other.Value && one.Since == other.Since;
}

namespace test {
namespace {

HistoryMoment At(std::int64_t time, std::optional<double> value) {
  return {time, time, {value}, {}, true};
}

TEST(HistoryMoments, APeriodStartsWithTheValuesInForceAtItsStart) {
  const std::vector<HistoryMoment> moments = {At(100, 7), At(200, std::nullopt), At(300, 9)};
  const struct {
    std::int64_t from;
    std::vector<std::int64_t> times;
    std::vector<std::int64_t> since;
  } cases[] = {
      {50, {100, 200, 300}, {100, 200, 300}},   // before the first: nothing was in force
      {100, {100, 200, 300}, {100, 200, 300}},  // at a moment: no carried copy
      {150, {150, 200, 300}, {100, 200, 300}},  // between: the value of 100 from 150 on
      {250, {250, 300}, {200, 300}},            // the moment in force has no value
      {400, {400}, {300}},                      // a quiet period: the last moment alone
  };
  for (const auto& each : cases) {
    // Copied from the moments, and taken over from a copy of them.
    for (const bool taken : {false, true}) {
      const std::vector<HistoryMoment> shown =
          taken ? MomentsFrom(std::vector<HistoryMoment>(moments), each.from)
                : MomentsFrom(moments, each.from);
      std::vector<std::int64_t> times;
      std::vector<std::int64_t> since;
      for (const HistoryMoment& moment : shown) {
        times.push_back(moment.Time);
        since.push_back(moment.Since);
      }
      EXPECT_EQ(times, each.times) << each.from << (taken ? " taken" : " copied");
      EXPECT_EQ(since, each.since) << each.from << (taken ? " taken" : " copied");
    }
  }
  EXPECT_TRUE(MomentsFrom({}, 10).empty());
}

TEST(HistoryMoments, AStepIsAMomentWithAValueDrawnFromItsTime) {
  const std::vector<HistoryStep> steps =
      StepsOf(MomentsFrom({At(100, 7), At(200, std::nullopt), At(300, 9)}, 150), 0);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].Time, 150);
  EXPECT_EQ(steps[0].Since, 100);
  EXPECT_EQ(steps[0].Value, 7);
  EXPECT_EQ(steps[1].Time, 300);
  EXPECT_TRUE(StepsOf({At(100, 7)}, 1).empty());  // a series the moment has no value of
}

// The values past those kept in place (a grade of many recipes) keep their order, and so do the
// first ones.
TEST(HistoryMoments, AMomentKeepsTheValuesOfAnyNumberOfSeries) {
  HistoryValues values = {1, std::nullopt, 3};
  for (int value = 4; value <= 7; ++value) values.push_back(value);
  values[1] = 2;
  const HistoryValues copied = values;
  ASSERT_EQ(copied.size(), 7u);
  for (std::size_t series = 0; series < copied.size(); ++series)
    EXPECT_EQ(copied[series], static_cast<double>(series + 1)) << series;
}

// Every series' steps read in one pass are those read one series at a time.
TEST(HistoryMoments, TheStepsOfEachSeriesAreThoseOfItsOwn) {
  std::vector<HistoryMoment> moments = {At(100, 7), At(200, std::nullopt), At(300, 9)};
  moments[0].Values.push_back(std::nullopt);
  moments[2].Values.push_back(4);
  const std::vector<std::vector<HistoryStep>> each = StepsOfEach(moments, 3);
  ASSERT_EQ(each.size(), 3u);
  for (std::size_t series = 0; series < each.size(); ++series) {
    const std::vector<HistoryStep> own = StepsOf(moments, series);
    ASSERT_EQ(each[series].size(), own.size()) << series;
    for (std::size_t k = 0; k < own.size(); ++k) {
      EXPECT_EQ(each[series][k].Time, own[k].Time);
      EXPECT_EQ(each[series][k].Value, own[k].Value);
      EXPECT_EQ(each[series][k].Since, own[k].Since);
    }
  }
  EXPECT_EQ(each[1].size(), 1u);  // the second series has a value at 300 alone
}

std::vector<HistoryStep> Series(std::size_t count, std::int64_t span, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::int64_t> time(0, span);
  std::uniform_int_distribution<int> value(-500, 500);
  std::vector<std::int64_t> times(count);
  for (std::int64_t& each : times) each = time(random);
  std::sort(times.begin(), times.end());
  std::vector<HistoryStep> steps;
  for (std::int64_t each : times) steps.push_back({each, double(value(random)), each});
  return steps;
}

TEST(ChartDecimation, ALongSeriesKeepsItsEndsAndEachSlicesExtremesInOrder) {
  const struct {
    const char* name;
    std::size_t count;
    std::int64_t span;  // of the steps' times; the chart ends at twice it
  } cases[] = {
      {"at the limit", kDecimatedSteps, 1000},  {"one above", kDecimatedSteps + 1, 100000},
      {"many", 200000, 7 * 24 * 3600},          {"all in one moment", 5000, 0},
      {"fewer seconds than slices", 5000, 300},
  };
  for (const auto& each : cases) {
    const std::vector<HistoryStep> steps = Series(each.count, each.span, 7);
    const std::int64_t end = std::max<std::int64_t>(2 * each.span, 1);
    const std::vector<HistoryStep> drawn = DecimatedSteps(steps, end);
    SCOPED_TRACE(each.name);
    if (each.count <= kDecimatedSteps) {
      EXPECT_EQ(drawn, steps);
      continue;
    }
    EXPECT_LE(drawn.size(), 4 * kChartSlices);
    EXPECT_EQ(drawn.front(), steps.front());
    EXPECT_EQ(drawn.back(), steps.back());
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(),
                               [](const auto& a, const auto& b) { return a.Time < b.Time; }));
    // Each slice's lowest and highest value are drawn within that slice.
    const double width = double(end) / kChartSlices;
    const auto sliceOf = [&](const HistoryStep& step) { return int(double(step.Time) / width); };
    std::map<int, std::pair<double, double>> extremes;
    std::map<int, std::vector<double>> drawnValues;
    for (const HistoryStep& step : steps) {
      auto [at, added] = extremes.try_emplace(sliceOf(step), step.Value, step.Value);
      at->second = {std::min(at->second.first, step.Value),
                    std::max(at->second.second, step.Value)};
    }
    for (const HistoryStep& step : drawn) drawnValues[sliceOf(step)].push_back(step.Value);
    for (const auto& [slice, range] : extremes) {
      const std::vector<double>& values = drawnValues[slice];
      EXPECT_NE(std::find(values.begin(), values.end(), range.first), values.end()) << slice;
      EXPECT_NE(std::find(values.begin(), values.end(), range.second), values.end()) << slice;
    }
  }
}

TEST(CsvText, AFieldWithTheSeparatorAQuoteOrALineBreakIsQuoted) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"Soulshot D", "Soulshot D"},
      {"", ""},
      {"7,5", "7,5"},  // the decimal comma is no separator here
      {"a;b", "\"a;b\""},
      {"\"D\" grade", "\"\"\"D\"\" grade\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"one\nline", "\"one\nline\""},
  };
  for (const auto& each : cases) EXPECT_EQ(CsvField(each.field, ';'), each.written) << each.field;
  EXPECT_EQ(CsvField("a\tb", '\t'), "\"a\tb\"");
  EXPECT_EQ(CsvText({{"Рецепт; \"лучший\"", "8"}, {"x"}}, ';', "\r\n"),
            "\"Рецепт; \"\"лучший\"\"\";8\r\nx\r\n");
}

}  // namespace
}  // namespace test
}  // namespace tessaly
