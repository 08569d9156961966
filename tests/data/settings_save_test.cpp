// Writing config.xml at close: which boxes are copied, in which order, and what is never added.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/utf8_path.h"
#include "calc/entry_codes.h"
#include "data/settings.h"
#include "fake_controls.h"
#include "file_bytes.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

using test::Crlf;
using test::FakeControls;
using test::FixturePath;
using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// The text with the first occurrence of each pair's first text replaced by its second, in turn.
std::string Replaced(std::string text,
                     const std::vector<std::pair<std::string, std::string>>& replacements) {
  for (const auto& [from, to] : replacements) {
    const std::size_t at = text.find(from);
    // A text that is not found fails the test without ending it, since ASSERT macros need a
    // function returning void. The check below is still needed, because replace throws when given
    // npos.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// A scratch folder for the file, and the settings with the boxes they fill.
class SettingsFile : public ::testing::Test {
 protected:
  ScratchFolder dir;
  Settings settings;
  // The controls are built with the settings, so settings must stay declared above them: members
  // are initialised in the order of declaration.
  FakeControls controls{settings};
};
class SettingsSave : public SettingsFile {};

TEST_F(SettingsSave, AfterACompleteLoadTheFileComesBackAsItWas) {
  // Save overwrites its file, so the test works on a copy and the fixture stays as it is.
  const std::string file = dir.CopyIn(FixturePath("data/config_full.xml"));
  const std::string before = ReadBytes(file);
  controls.recipeCount = 2;
  settings.Load(file, controls);
  settings.RestoreChoices(controls);
  // From here on only the reads made by Save are listed.
  controls.reads.clear();
  settings.Save(file, controls);
  EXPECT_EQ(ReadBytes(file), before);
  // Travel is read before the ores, although Load fills it after them. The recipe box is not read
  // at all: its index goes into the document when a recipe is picked.
  const std::vector<Setting> order = {
      Setting::CraftType, Setting::PackType, Setting::MaterialType, Setting::MaterialCount,
      Setting::Travel,    Setting::SoulOre,  Setting::SpiritOre,    Setting::CrystalD,
      Setting::CrystalC,  Setting::CrystalB, Setting::CrystalA,     Setting::CrystalS,
      Setting::RopeD,     Setting::RopeC,    Setting::RopeB,        Setting::RopeA,
      Setting::RopeS,
  };
  EXPECT_EQ(controls.reads, order);
}

TEST_F(SettingsSave, WritesTheBoxesAndWhatChangedDuringTheRun) {
  const std::string file = dir.CopyIn(FixturePath("data/config_full.xml"));
  const std::string before = ReadBytes(file);
  controls.recipeCount = 2;
  const TRecipe alphaBeta{.Name = "Alpha Beta", .Grade = "C"};
  // The recipe box's change: the index and the selling price go into the document at once.
  controls.onRecipeChange = [&](int index) {
    settings.StoreRecipeIndex(index);
    const ProductPriceElement price = settings.Prices().ElementOf(alphaBeta);
    // The price just read is stored again, so the pick by itself leaves the 40 in place.
    settings.Prices().StoreTyped(price, price.UsedPrice());
  };
  settings.Load(file, controls);
  settings.RestoreChoices(controls);
  // This runs the handler alone without moving the fake box, so the recipe 0 in the saved file
  // comes from StoreRecipeIndex.
  controls.onRecipeChange(0);
  // No box is read for a selling price at close, so 41 must already be in the document and survive
  // the save.
  settings.Prices().Store(settings.Prices().ElementOf(alphaBeta), 41);
  controls.UserSets(Setting::SoulOre, 333);
  controls.UserSets(Setting::CraftType, 0);
  settings.Save(file, controls);

  EXPECT_EQ(ReadBytes(file),
            Replaced(before, {{"<recipe>1</recipe>", "<recipe>0</recipe>"},
                              {"<craft_type>1</craft_type>", "<craft_type>0</craft_type>"},
                              {"<soul_ore>300</soul_ore>", "<soul_ore>333</soul_ore>"},
                              {"<c>40</c>", "<c>41</c>"}}));
}

// Load passes the numbers on raw and the boxes limit them. Material type 5 and pack type -3 end as
// -1, count -7 and spirit ore -5 as 0, craft type 7 as 1, and soul ore 2000000 as 1000000.
TEST_F(SettingsSave, ValuesOutsideTheBoxesRangesAreSavedAsTheBoxesHoldThem) {
  const std::string file = dir.File("config.xml");
  const std::string text =
      "<?xml version=\"1.0\"?>\n<config>\n  <material>\n    <type>5</type>\n"
      "    <count>-7</count>\n  </material>\n  <craft_type>7</craft_type>\n"
      "  <pack_type>-3</pack_type>\n</config>\n<prices>\n  <soul_ore>2000000</soul_ore>\n"
      "  <spirit_ore>-5</spirit_ore>\n</prices>\n";
  WriteBytes(file, Crlf(text));
  settings.Load(file, controls);
  settings.RestoreChoices(controls);
  settings.Save(file, controls);
  EXPECT_EQ(ReadBytes(file),
            Crlf("<?xml version=\"1.0\"?>\n<config>\n  <material>\n    <type>-1</type>\n"
                 "    <count>0</count>\n  </material>\n  <craft_type>1</craft_type>\n"
                 "  <pack_type>-1</pack_type>\n</config>\n<prices>\n"
                 "  <soul_ore>1000000</soul_ore>\n  <spirit_ore>0</spirit_ore>\n</prices>\n"));
}

TEST_F(SettingsSave, MissingElementsAreNeverAdded) {
  const std::string file = dir.File("config.xml");
  // Three recipes and a stored index of 3: no recipe is selected, the index stays.
  const std::string text =
      "<?xml version=\"1.0\"?>\n<config>\n  <recipe>3</recipe>\n</config>\n"
      "<prices>\n  <travel>7</travel>\n  <crystal>\n    <D>5</D>\n  </crystal>\n</prices>\n";
  WriteBytes(file, Crlf(text));
  // The valid indexes are 0 to 2, so the stored 3 lies just past the end.
  controls.recipeCount = 3;
  controls.onRecipeChange = [](int) { ADD_FAILURE() << "a recipe was selected"; };
  settings.Load(file, controls);
  settings.RestoreChoices(controls);
  EXPECT_EQ(controls.Value(Setting::Recipe), kNoChoice);
  // There is no soulshot element, so the 12 is dropped.
  settings.Prices().Store(settings.Prices().ElementOf(TRecipe{.Name = "Soulshot", .Grade = "D"}),
                          12);
  // The file has no rope prices either, so even a value set by the user is lost. The 5 under the
  // capital D stays too, because the crystal box belongs to the lower-case d.
  controls.UserSets(Setting::RopeD, 800);
  settings.Save(file, controls);
  EXPECT_EQ(ReadBytes(file), Crlf(text));
}

// A load that stopped at a bad crystal price: the prices after it never reached the window, and
// the boxes' initial zeros must not replace them.
TEST_F(SettingsSave, AfterALoadStoppedAtAPriceTheLaterPricesStayAsStored) {
  const std::string file = dir.CopyIn(FixturePath("data/config_stops_at_crystal_price.xml"));
  const std::string before = ReadBytes(file);
  EXPECT_THROW(settings.Load(file, controls), Failure);
  // This box comes after the stop and was never filled, but a value the user sets is saved all the
  // same. The material count below was loaded before the stop.
  controls.UserSets(Setting::RopeD, 777);
  controls.UserSets(Setting::MaterialCount, 40);
  settings.Save(file, controls);

  // All other bytes must be unchanged, including the crystal price that could not be read. The
  // rope price is searched for with its value, since a bare d element also occurs among the
  // crystals.
  EXPECT_EQ(ReadBytes(file), Replaced(before, {{"<count>2500</count>", "<count>40</count>"},
                                               {"<d>1200</d>", "<d>777</d>"}}));
}

TEST_F(SettingsSave, AFileThatCouldNotBeReadIsNotReplaced) {
  const std::string file = dir.File("config.xml");
  EXPECT_THROW(settings.Load(file, controls), Failure);
  controls.UserSets(Setting::Travel, 5);
  // The save must return quietly and create nothing, although the user has changed a box since the
  // failed load.
  settings.Save(file, controls);
  EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(file)));
}

TEST_F(SettingsSave, AFailedWriteCanBeRepeated) {
  const std::string file = dir.CopyIn(FixturePath("data/config_full.xml"));
  const std::string before = ReadBytes(file);
  controls.recipeCount = 2;
  settings.Load(file, controls);
  settings.RestoreChoices(controls);
  // The folder named missing does not exist, so the write fails after a complete load.
  EXPECT_THROW(settings.Save(dir.File("missing/config.xml"), controls), Failure);
  // The failed attempt must leave document and boxes fit for another save, which here gives back
  // the very same bytes.
  settings.Save(file, controls);
  EXPECT_EQ(ReadBytes(file), before);
}

}  // namespace
}  // namespace tessaly
