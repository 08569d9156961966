#include <gtest/gtest.h>

#include <map>

#include "data/settings_paths.h"
#include "file_bytes.h"

namespace tessaly {
namespace {

// Two settings sharing an element would overwrite each other's value at every save.
TEST(SettingsPaths, EverySettingHasAnElementOfItsOwn) {
  std::map<ElementPath, std::size_t> owners;
  for (std::size_t index = 0; index < kSettingCount; ++index) {
    const ElementPath& path = PathOf(static_cast<Setting>(index));
    const auto [owner, added] = owners.emplace(path, index);
    EXPECT_TRUE(added) << "setting " << index << " shares its element with setting "
                       << owner->second;
  }
}

// Every path names an element of the shipped config.xml: a typo would leave a box unsaved.
TEST(SettingsPaths, EveryPathIsFoundInTheSampleSettings) {
  TXml document;
  document.LoadFromFile(test::ExamplePath("config.xml"));
  for (std::size_t index = 0; index < kSettingCount; ++index) {
    EXPECT_NE(FindElement(document.Nodes, PathOf(static_cast<Setting>(index))), nullptr)
        << "setting " << index;
  }
}

// The history names a main-window price and a selling price the same way.
TEST(SettingsPaths, PathTextJoinsTheElementNames) {
  EXPECT_EQ(PathText(Setting::SoulOre), "prices/soul_ore");
  EXPECT_EQ(PathText(CrystalSetting(0)), "prices/crystal/d");
}

}  // namespace
}  // namespace tessaly
