// The plan's choices, each one table read by the window's builder, its reader and its first
// pick: a new option is one row.
#pragma once

#include <array>
#include <cstddef>

#include "calc/purchase_plan.h"

namespace tessaly {

// What the target counts.
enum class PlanGoalKind {
  Count,   // units or packs, as many as the field says
  Budget,  // the most that the field's sum buys
  Stock,   // the most that the stock makes without buying
};

struct PlanGoalChoice {
  PlanGoalKind Kind;
  PackType Pack;     // of a count; a sum or the stock take the packing list's
  const char* Text;  // UTF-8; none for packs, named by their size
};

// The target list, after the count field: "1000 шт.", "на сумму, а.".
inline constexpr std::array kPlanGoals = {
    PlanGoalChoice{PlanGoalKind::Count, PackType::None, "шт."},
    PlanGoalChoice{PlanGoalKind::Count, PackType::PacksOf300, nullptr},
    PlanGoalChoice{PlanGoalKind::Count, PackType::PacksOf1000, nullptr},
    PlanGoalChoice{PlanGoalKind::Budget, PackType::None, "на сумму, а."},
    PlanGoalChoice{PlanGoalKind::Stock, PackType::None, "из запаса"},
};

struct CrystalSourceChoice {
  CrystalSource Source;
  const char* Text;        // UTF-8
  const char* ObjectName;  // of its option
};

// The crystal source's options, top to bottom.
inline constexpr std::array kCrystalSources = {
    CrystalSourceChoice{CrystalSource::Buy, "купить", "p_source_buy"},
    CrystalSourceChoice{CrystalSource::Crystallise, "кристаллизовать", "p_source_crystallise"},
    CrystalSourceChoice{CrystalSource::Cheaper, "дешевле", "p_source_cheaper"},
};

// The entry of `choices` whose `field` is `value`, or the first when none is.
template <class Choices, class Member, class Value>
constexpr int EntryOf(const Choices& choices, Member field, Value value) {
  for (std::size_t entry = 0; entry < choices.size(); ++entry) {
    if (choices[entry].*field == value) return static_cast<int>(entry);
  }
  return 0;
}

// The entry of `choices` that is `value`, or the first when none is.
template <class Choices, class Value>
constexpr int EntryOf(const Choices& choices, Value value) {
  for (std::size_t entry = 0; entry < choices.size(); ++entry) {
    if (choices[entry] == value) return static_cast<int>(entry);
  }
  return 0;
}

// The choice at a list's entry; the first for an entry of no choice (none selected).
template <class Choices>
constexpr const auto& ChoiceAt(const Choices& choices, int entry) {
  const bool listed = entry >= 0 && entry < static_cast<int>(choices.size());
  return choices[listed ? static_cast<std::size_t>(entry) : 0];
}

}  // namespace tessaly
