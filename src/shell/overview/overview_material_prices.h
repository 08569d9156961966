// The material prices that the overview shows and edits under its basis line: the main window's
// crystal, ore, rope and travel prices, each kept in that window's field and config.xml as a
// setting. One table, read by the fields' builder, the rows' entries and the undo's words.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/calculation.h"
#include "data/settings.h"

namespace tessaly {

struct MaterialPriceField {
  Setting Price;
  const char* ObjectName;  // the main window's field's name after "o_"
  const char* Caption;     // beside the field, UTF-8; its letter with Alt goes to the field
  bool Rope;               // shown only with a packing, as ropes cost only then
};

// In the order of the overview's fields: the crystals, the ores and the travel on the first line,
// the ropes on a second. The grades' letters are captions; the line's title takes the keys to its
// first field.
inline constexpr std::array<MaterialPriceField, 13> kMaterialPriceFields = {{
    {Setting::CrystalD, "o_c1p", "D", false},
    {Setting::CrystalC, "o_c2p", "C", false},
    {Setting::CrystalB, "o_c3p", "B", false},
    {Setting::CrystalA, "o_c4p", "A", false},
    {Setting::CrystalS, "o_c5p", "S", false},
    {Setting::SoulOre, "o_o1p", "&Soul Ore", false},
    {Setting::SpiritOre, "o_o2p", "S&pirit Ore", false},
    {Setting::Travel, "o_t1p", "&Дорога", false},
    {Setting::RopeD, "o_r1p", "D", true},
    {Setting::RopeC, "o_r2p", "C", true},
    {Setting::RopeB, "o_r3p", "B", true},
    {Setting::RopeA, "o_r4p", "A", true},
    {Setting::RopeS, "o_r5p", "S", true},
}};

// Where the entries hold a material price setting's value.
std::int32_t& MaterialPriceIn(CalcEntries& entries, Setting price);
std::int32_t MaterialPriceIn(const CalcEntries& entries, Setting price);

// The price as the user names it, in Windows-1251: "Crystal D", "Soul Ore", "Rope of Magic S",
// "Дорога".
std::string MaterialPriceTitle(Setting price);

}  // namespace tessaly
