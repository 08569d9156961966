// A stand-in for the main window's boxes, as the settings see them: each box keeps its range,
// and what the settings do with the boxes is recorded.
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

  void SetSetting(Setting setting, std::int32_t value) override;
  std::int32_t SettingValue(Setting setting) const override;

  // What the user does: the box takes the value as it would from typing or a click.
  void UserSets(Setting setting, std::int32_t value);
  std::int32_t Value(Setting setting) const;

  int recipeCount = 0;
  std::function<void(int index)> onRecipeChange;  // the recipe box's change handler
  std::vector<std::pair<Setting, std::int32_t>> sets;
  mutable std::vector<Setting> reads;

 private:
  std::int32_t InRange(Setting setting, std::int32_t value) const;

  std::array<std::int32_t, kSettingCount> values_{};
};

}  // namespace tessaly::test
