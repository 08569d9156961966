/*
 * Maps a material price setting to the field of the entries that holds it, and to the title the
 * user reads. Reading and writing share one template, so both overloads reach the same field for a
 * setting.
 */
#include "shell/overview/overview_material_prices.h"

#include "base/cp1251.h"
#include "base/failure.h"
#include "records/grades.h"

namespace tessaly {
namespace {

// For the entries and for entries that are only read.
template <class Entries>
auto& PriceIn(Entries& entries, Setting price) {
  // Returns a reference, const when the entries are const. Crystals and ropes lie in arrays
  // indexed by grade, the other prices in fields of their own.
  switch (price) {
    case Setting::SoulOre:
      return entries.SoulOrePrice;
    case Setting::SpiritOre:
      return entries.SpiritOrePrice;
    case Setting::Travel:
      return entries.TravelCost;
    case Setting::CrystalD:
    case Setting::CrystalC:
    case Setting::CrystalB:
    case Setting::CrystalA:
    case Setting::CrystalS:
      return entries.CrystalPrices[GradeOf(price)];
    case Setting::RopeD:
    case Setting::RopeC:
    case Setting::RopeB:
    case Setting::RopeA:
    case Setting::RopeS:
      return entries.RopePrices[GradeOf(price)];
    case Setting::MaterialType:
    case Setting::MaterialCount:
    case Setting::Recipe:
    case Setting::CraftType:
    case Setting::PackType:
      break;
  }
  // Settings that are no price are listed above instead of caught by a default, and end here,
  // since there is no field to refer to.
  throw Failure("Настройка не является ценой материала."_cp1251);
}

}  // namespace

// Assigning through the result changes the entries in place; the const overload below returns a
// copy of the number.
std::int32_t& MaterialPriceIn(CalcEntries& entries, Setting price) {
  return PriceIn(entries, price);
}

std::int32_t MaterialPriceIn(const CalcEntries& entries, Setting price) {
  return PriceIn(entries, price);
}

std::string MaterialPriceTitle(Setting price) {
  const auto place = static_cast<std::size_t>(price);
  // The range tests rely on the settings of each kind standing together in Setting, from grade D
  // to grade S.
  if (place >= static_cast<std::size_t>(Setting::RopeD) &&
      place <= static_cast<std::size_t>(Setting::RopeS)) {
    return "Rope of Magic " + std::string(kGradeLetters[GradeOf(price)]);
  }
  if (place >= static_cast<std::size_t>(Setting::CrystalD) &&
      place <= static_cast<std::size_t>(Setting::CrystalS)) {
    return "Crystal " + std::string(kGradeLetters[GradeOf(price)]);
  }
  if (price == Setting::SoulOre) return "Soul Ore";
  if (price == Setting::SpiritOre) return "Spirit Ore";
  return "Дорога"_cp1251;
}

}  // namespace tessaly
