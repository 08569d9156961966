// Russian nouns agree with the count before them in one of three forms: "1 упаковка",
// "3 упаковки", "5 упаковок". The last digit chooses, except that 11 to 14 always take the
// third: "11 упаковок", "21 упаковка", "112 упаковок".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

enum class PluralForm { One, Few, Many };

// A noun's three forms, in the encoding the caller writes them in (UTF-8 in the windows' source,
// Windows-1251 in the engine's texts).
struct RussianNoun {
  std::string_view One;   // after 1, 21, 101
  std::string_view Few;   // after 2 to 4, 22 to 24
  std::string_view Many;  // after 0, 5 to 20, 25 to 30, 111
};

// The form a count takes; a negative count agrees as its magnitude does.
constexpr PluralForm PluralFormOf(std::int64_t count) {
  // The remainders of a negative number are negative: -21 % 10 is -1.
  const std::int64_t lastTwo = count % 100 < 0 ? -(count % 100) : count % 100;
  const std::int64_t last = lastTwo % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return PluralForm::Many;
  if (last == 1) return PluralForm::One;
  if (last >= 2 && last <= 4) return PluralForm::Few;
  return PluralForm::Many;
}

constexpr std::string_view PluralOf(std::int64_t count, const RussianNoun& noun) {
  switch (PluralFormOf(count)) {
    case PluralForm::One:
      return noun.One;
    case PluralForm::Few:
      return noun.Few;
    case PluralForm::Many:
      break;
  }
  return noun.Many;
}

// The nouns the plan and the overview count, written in UTF-8.
inline constexpr RussianNoun kPacksNoun{"упаковка", "упаковки", "упаковок"};
inline constexpr RussianNoun kCraftsNoun{"крафт", "крафта", "крафтов"};
inline constexpr RussianNoun kItemsNoun{"предмет", "предмета", "предметов"};

// The form of a noun written in UTF-8 that agrees with `count`, as the engine's Windows-1251.
std::string PluralCp1251(std::int64_t count, const RussianNoun& utf8Noun);

}  // namespace tessaly
