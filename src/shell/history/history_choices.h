// The history window's two choices, each one table that the builder of its control, the reader
// of the choice and the first pick all read: a new option is one row.
#pragma once

#include <array>
#include <cstddef>

namespace tessaly {

enum class HistoryView { Shot, Materials, Grade };

struct HistoryViewChoice {
  HistoryView Value;
  const char* Text;  // UTF-8
  const char* ObjectName;
};

inline constexpr std::array<HistoryViewChoice, 3> kHistoryViews{{
    {HistoryView::Shot, "цену и прибыль", "h_view_shot"},
    {HistoryView::Materials, "материалы", "h_view_materials"},
    {HistoryView::Grade, "все рецепты грейда", "h_view_grade"},
}};
inline constexpr std::size_t kFirstView = 0;

struct HistoryPeriod {
  int Days;  // 0: all the history
  const char* Text;
};

inline constexpr std::array<HistoryPeriod, 4> kHistoryPeriods{{
    {7, "7 дней"},
    {30, "30 дней"},
    {90, "90 дней"},
    {0, "Всё время"},
}};
// The first time, the last 30 days.
inline constexpr std::size_t kFirstPeriod = 1;

// The choice at a control's index; the first pick where the index is none of the table's (a
// control with no option marked, a stored index of another version).
template <std::size_t N, class Choice>
const Choice& ChoiceAt(const std::array<Choice, N>& choices, int index, std::size_t first) {
  const bool listed = index >= 0 && static_cast<std::size_t>(index) < N;
  return choices[listed ? static_cast<std::size_t>(index) : first];
}

}  // namespace tessaly
