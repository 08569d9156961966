// The history window's figures, whatever it draws: at each moment a price moved, the value of
// every series then; the part of them a period shows; and the step lines drawn of one series.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// One value per series of a moment. A window draws three or four series, whose values are kept
// in place: a long history's moments then take no allocation each; more series (the recipes of
// a grade) are kept on the heap.
class HistoryValues {
 public:
  HistoryValues() = default;
  HistoryValues(std::initializer_list<std::optional<double>> values) {
    for (const std::optional<double>& value : values) push_back(value);
  }

  void push_back(std::optional<double> value) {
    if (size_ < kInPlace && beyond_.empty()) {
      inPlace_[size_++] = value;
      return;
    }
    if (beyond_.empty()) beyond_.assign(inPlace_.begin(), inPlace_.end());
    beyond_.push_back(value);
    ++size_;
  }
  std::size_t size() const { return size_; }
  const std::optional<double>& operator[](std::size_t series) const {
    return beyond_.empty() ? inPlace_[series] : beyond_[series];
  }
  std::optional<double>& operator[](std::size_t series) {
    return beyond_.empty() ? inPlace_[series] : beyond_[series];
  }

 private:
  static constexpr std::size_t kInPlace = 4;
  std::array<std::optional<double>, kInPlace> inPlace_{};
  // All the values, once there are more than kInPlace.
  std::vector<std::optional<double>> beyond_;
  std::size_t size_ = 0;
};

struct HistoryMoment {
  std::int64_t Time = 0;  // UTC, seconds since 1970-01-01
  // When these values took effect: Time, but for the values in force at a period's start, which
  // took effect before it.
  std::int64_t Since = 0;
  // One value per series, none where the series has none then (no selling price, a failure).
  HistoryValues Values;
  // Why the moment's figures failed, Windows-1251; empty when they did not.
  std::string Failure;
  // False for the prices in force now, which the history does not hold yet.
  bool Recorded = true;

  bool Carried() const { return Since != Time; }
};

// The moments from `from` on, oldest first. When a moment before `from` holds the values in
// force at it and no moment falls exactly at `from`, it comes first, drawn from `from`
// (Time = from) and keeping when it took effect (Since), so that a quiet period still shows
// the prices it ran at.
std::vector<HistoryMoment> MomentsFrom(const std::vector<HistoryMoment>& moments,
                                       std::int64_t from);
// The same, taking the moments over: a long history's are not copied.
std::vector<HistoryMoment> MomentsFrom(std::vector<HistoryMoment>&& moments, std::int64_t from);

// One step of a series: the value drawn from `Time` on, which took effect at `Since`.
struct HistoryStep {
  std::int64_t Time = 0;
  double Value = 0;
  std::int64_t Since = 0;
};

// The steps of the series at `series` over the moments (as MomentsFrom gives them); a moment
// without a value for it gives none.
std::vector<HistoryStep> StepsOf(const std::vector<HistoryMoment>& moments, std::size_t series);
// The steps of each of the first `count` series, read in one pass over the moments.
std::vector<std::vector<HistoryStep>> StepsOfEach(const std::vector<HistoryMoment>& moments,
                                                  std::size_t count);

}  // namespace tessaly
