// A stand-in for the main window's boxes, as the settings see them: each box keeps its range,
// what the settings do with the boxes is recorded, and the user's changes are noted in the
// settings as the window notes them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/settings.h"

namespace tessaly::test {

// The numeric fields take 0 .. the field maximum, the choice boxes an index of their options or
// entries (the recipe box has recipeCount entries) or none.
class FakeControls : public SettingsControls {
 public:
  FakeControls();
  // The user's changes are noted in `settings`.
  explicit FakeControls(Settings& settings);

  void SetSetting(Setting setting, std::int32_t value) override;
  std::int32_t SettingValue(Setting setting) const override;

  // What the user does: the box takes the value as it would from typing or a click, and the
  // settings note the change, so that it is saved even where the loading never reached the box.
  // The recipe box notes nothing: its change stores its index at once.
  void UserSets(Setting setting, std::int32_t value);
  std::int32_t Value(Setting setting) const;

  int recipeCount = 0;
  std::function<void(int index)> onRecipeChange;  // the recipe box's change handler
  std::vector<std::pair<Setting, std::int32_t>> sets;
  mutable std::vector<Setting> reads;

 private:
  std::int32_t InRange(Setting setting, std::int32_t value) const;

  std::array<std::int32_t, kSettingCount> values_{};
  Settings* settings_ = nullptr;
};

}  // namespace tessaly::test
