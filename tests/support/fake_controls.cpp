/*
 * Plays the boxes with one stored integer per setting. SetSetting and UserSets both pass their
 * value through InRange before storing it, so a box ends up holding what its kind of control would
 * keep. The settings' own calls go through SetSetting and SettingValue, which log them in sets and
 * reads; a test uses UserSets and Value, which leave both logs alone.
 */
#include "fake_controls.h"

#include <algorithm>
#include <stdexcept>

#include "calc/entry_codes.h"
#include "entry_counts.h"

namespace tessaly::test {
namespace {

std::size_t Index(Setting setting) {
  return static_cast<std::size_t>(setting);
}

// A drop-down list selects none for an index that names no entry.
std::int32_t EntryOrNone(std::int32_t value, int count) {
  return value >= 0 && value < count ? value : kNoChoice;
}

// A radio group brings the index into its range of options.
std::int32_t OptionInRange(std::int32_t value, int options) {
  // With three options an index of 7 becomes 2, where a drop-down list would fall back to
  // kNoChoice; anything below kNoChoice becomes kNoChoice.
  return std::clamp(value, kNoChoice, options - 1);
}

}  // namespace

FakeControls::FakeControls() {
  values_.fill(0);
  // recipeCount starts at 0, so index 0 would name no entry here.
  values_[Index(Setting::Recipe)] = kNoChoice;
}

FakeControls::FakeControls(Settings& settings) : FakeControls() {
  settings_ = &settings;
}

void FakeControls::SetSetting(Setting setting, std::int32_t value) {
  // The log takes the value as it was asked for, before InRange changes it.
  sets.emplace_back(setting, value);
  const std::int32_t before = values_[Index(setting)];
  values_[Index(setting)] = InRange(setting, value);
  const std::int32_t after = values_[Index(setting)];
  // The handler runs after the new index is stored, and only for a change to a real entry: setting
  // the same index again, or none, stays silent.
  if (setting == Setting::Recipe && after != kNoChoice && after != before && onRecipeChange) {
    onRecipeChange(after);
  }
}

std::int32_t FakeControls::SettingValue(Setting setting) const {
  reads.push_back(setting);
  return values_[Index(setting)];
}

void FakeControls::UserSets(Setting setting, std::int32_t value) {
  values_[Index(setting)] = InRange(setting, value);
  if (settings_ != nullptr && setting != Setting::Recipe) settings_->NoteChanged(setting);
}

std::int32_t FakeControls::Value(Setting setting) const {
  return values_[Index(setting)];
}

std::int32_t FakeControls::InRange(Setting setting, std::int32_t value) const {
  switch (setting) {
    case Setting::MaterialType:
      return EntryOrNone(value, kMaterialEntries);
    case Setting::Recipe:
      // recipeCount is read at each call, so a test sets it before it chooses a recipe.
      return EntryOrNone(value, recipeCount);
    case Setting::CraftType:
      return OptionInRange(value, kCraftTypeOptions);
    case Setting::PackType:
      return OptionInRange(value, kPackTypeOptions);
    case Setting::MaterialCount:
    case Setting::SoulOre:
    case Setting::SpiritOre:
    case Setting::Travel:
    case Setting::CrystalD:
    case Setting::CrystalC:
    case Setting::CrystalB:
    case Setting::CrystalA:
    case Setting::CrystalS:
    case Setting::RopeD:
    case Setting::RopeC:
    case Setting::RopeB:
    case Setting::RopeA:
    case Setting::RopeS:
      return std::clamp(value, 0, kFieldMaximum);
  }
  throw std::logic_error("a setting without a box");
}

}  // namespace tessaly::test
