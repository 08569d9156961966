// What the data tests share: a scratch folder for the files, and a stand-in for the main window's
// boxes that keeps their ranges and records what the settings do with them.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/settings.h"

namespace tessaly::testing {

// A folder of its own for each test, removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-data-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The data files end their lines with CR LF; tests write them with "\n" for readability.
inline std::string Crlf(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

inline void WriteBytes(const std::string& fileName, const std::string& bytes) {
  std::ofstream(fileName, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Fixture(const std::string& name) {
  return std::string(TESSALY_DATA_FIXTURES) + "/" + name;
}

// Copies a fixture into the scratch folder, so that a save cannot touch the original.
inline std::string CopyFixture(const ScratchDir& dir, const std::string& name) {
  const std::string copy = dir.File(name);
  std::filesystem::copy_file(Fixture(name), copy);
  return copy;
}

// The boxes with their ranges: numeric fields 0..1000000, the material box's two entries, the
// recipe box's entries, the craft type's two options and the pack type's three.
class FakeControls : public SettingsControls {
 public:
  FakeControls() {
    values_.fill(0);
    values_[Index(Setting::Recipe)] = -1;
  }

  void SetSetting(Setting setting, std::int32_t value) override {
    sets.emplace_back(setting, value);
    const std::int32_t before = values_[Index(setting)];
    values_[Index(setting)] = Clamp(setting, value);
    if (setting == Setting::Recipe && values_[Index(setting)] != -1 &&
        values_[Index(setting)] != before && onRecipeChange) {
      onRecipeChange(values_[Index(setting)]);
    }
  }
  std::int32_t SettingValue(Setting setting) const override {
    reads.push_back(setting);
    return values_[Index(setting)];
  }

  // What the user does: the box takes the value as it would from typing or a click.
  void UserSets(Setting setting, std::int32_t value) {
    values_[Index(setting)] = Clamp(setting, value);
  }
  std::int32_t Value(Setting setting) const { return values_[Index(setting)]; }

  int recipeCount = 0;
  std::function<void(int index)> onRecipeChange;  // the recipe box's change handler
  std::vector<std::pair<Setting, std::int32_t>> sets;
  mutable std::vector<Setting> reads;

 private:
  static std::size_t Index(Setting setting) { return static_cast<std::size_t>(setting); }

  std::int32_t Clamp(Setting setting, std::int32_t value) const {
    switch (setting) {
      case Setting::MaterialType:
        return EntryOrNone(value, 2);
      case Setting::Recipe:
        return EntryOrNone(value, recipeCount);
      case Setting::CraftType:
        return std::clamp(value, -1, 1);
      case Setting::PackType:
        return std::clamp(value, -1, 2);
      default:
        return std::clamp(value, 0, 1000000);
    }
  }
  static std::int32_t EntryOrNone(std::int32_t value, int count) {
    return value >= 0 && value < count ? value : -1;
  }

  std::array<std::int32_t, kSettingCount> values_{};
};

}  // namespace tessaly::testing
