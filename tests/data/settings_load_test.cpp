// Reading config.xml into the boxes, and the selling prices kept under the product keys.
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "base/failure.h"
#include "data/product_prices.h"
#include "data/settings.h"
#include "data/startup_messages.h"
#include "failure_matcher.h"
#include "fake_controls.h"
#include "file_bytes.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

using test::FailsWith;

using test::Crlf;
using test::FakeControls;
using test::FixturePath;
using test::ScratchFolder;
using test::WriteBytes;
using Sets = std::vector<std::pair<Setting, std::int32_t>>;

// A scratch folder for the file, and the settings with the boxes they fill.
class SettingsFile : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so no file, stored price or box value
  // passes from one test to the next.
  ScratchFolder dir;
  Settings settings;
  FakeControls controls;
};
// The two empty classes share one fixture and only give the tests separate suite names.
class SettingsLoad : public SettingsFile {};
class ProductPrice : public SettingsFile {};

// The stored selling price of a recipe's product, 0 where the file has no element for it.
std::int32_t StoredPrice(Settings& settings, const TRecipe& recipe) {
  // A stored 0 and a missing element look the same here, so tests that must tell them apart ask
  // Price() itself. A text that is no number still throws.
  return settings.Prices().ElementOf(recipe).Price().value_or(0);
}

TEST_F(SettingsLoad, FillsTheBoxesInOrder) {
  // The stored recipe index is 1, so there must be at least two recipes for RestoreChoices to
  // select it.
  controls.recipeCount = 2;
  settings.Load(FixturePath("data/config_full.xml"), controls);
  // The lists are compared whole, so order counts and an extra box would fail too. Recipe, craft
  // type and pack type are absent because Load leaves them to RestoreChoices.
  const Sets loaded = {
      {Setting::MaterialType, 1}, {Setting::MaterialCount, 2500}, {Setting::SoulOre, 300},
      {Setting::SpiritOre, 250},  {Setting::Travel, 5000},        {Setting::CrystalD, 110},
      {Setting::CrystalC, 230},   {Setting::CrystalB, 480},       {Setting::CrystalA, 900},
      {Setting::CrystalS, 1700},  {Setting::RopeD, 1200},         {Setting::RopeC, 1300},
      {Setting::RopeB, 1400},     {Setting::RopeA, 1500},         {Setting::RopeS, 1600},
  };
  EXPECT_EQ(controls.sets, loaded);

  // Without this the fifteen sets made by Load would stand before the three that are expected
  // next.
  controls.sets.clear();
  settings.RestoreChoices(controls);
  const Sets restored = {{Setting::Recipe, 1}, {Setting::CraftType, 1}, {Setting::PackType, 2}};
  EXPECT_EQ(controls.sets, restored);
}

struct FatalCase {
  const char* what;
  const char* text;
  // It is 0 when config is refused, as no box has been touched, and 2 when config passes but
  // prices is refused.
  std::size_t setsBeforeStop;
};

// An element counts as present only if its name matches in case and it has child elements, so
// config holding just the text 5 is refused like a missing one.
TEST_F(SettingsLoad, WithoutConfigOrPricesDataTheStartUpEnds) {
  const char* const config = "<config>\n  <recipe>0</recipe>\n</config>\n";
  const char* const prices = "<prices>\n  <travel>1</travel>\n</prices>\n";
  const FatalCase cases[] = {
      {"empty file", "", 0},
      {"no config", prices, 0},
      {"config without children", "<config>5</config>\n<prices>\n  <travel>1</travel>\n</prices>\n",
       0},
      {"config in another case",
       "<Config>\n  <recipe>0</recipe>\n</Config>\n<prices>\n  <travel>1</travel>\n</prices>\n", 0},
      {"no prices", config, 2},
      {"prices without children",
       "<config>\n  <recipe>0</recipe>\n</config>\n<prices>\n</prices>\n", 2},
  };
  // Each case loads into settings and boxes of its own.
  for (const FatalCase& c : cases) {
    // These hide the fixture's members of the same names. With shared controls the sets of earlier
    // cases would add up and spoil the count.
    ScratchFolder dir;
    Settings settings;
    FakeControls controls;
    WriteBytes(dir.File("config.xml"), Crlf(c.text));
    // The expected message is made from the bare file name, although Load is given the full path.
    EXPECT_THAT([&] { settings.Load(dir.File("config.xml"), controls); },
                FailsWith<FatalError>(NoDataMessage("config.xml")))
        << c.what;
    // The material choice and the amount come in before prices is checked.
    EXPECT_EQ(controls.sets.size(), c.setsBeforeStop) << c.what;
  }
}

TEST_F(SettingsLoad, MissingElementsReadAsZeroAndValuesPassRaw) {
  // Here prices stands before config, so the order of the two in the file must not matter. The
  // crystal price sits under a capital S, which does not match the lower-case element name, so
  // CrystalS is expected to be 0 and not 9.
  WriteBytes(dir.File("config.xml"),
             Crlf("<prices>\n  <travel>7</travel>\n  <crystal>\n    <S>9</S>\n  </crystal>\n"
                  "</prices>\n<config>\n  <material>\n    <type>5</type>\n  </material>\n"
                  "</config>\n"));
  settings.Load(dir.File("config.xml"), controls);
  // Two material boxes and thirteen prices: travel, two ores, five crystals and five ropes. A
  // missing element still sets its box, to 0.
  ASSERT_EQ(controls.sets.size(), 15u);
  for (const auto& [setting, value] : controls.sets) {
    const std::int32_t expected = setting == Setting::MaterialType ? 5
                                  : setting == Setting::Travel     ? 7
                                                                   : 0;
    // The list keeps the number as Load passed it, so the material type is 5 here although the box
    // itself ends up with no selection.
    EXPECT_EQ(value, expected) << static_cast<int>(setting);
  }
  // The material box has two entries: an index naming neither selects nothing.
  EXPECT_EQ(controls.Value(Setting::MaterialType), -1);
}

// Prices are converted one at a time as their boxes are filled, so a bad one leaves the earlier
// boxes set and the later ones untouched.
TEST_F(SettingsLoad, ABadNumberStopsTheLoadAtThatPrice) {
  EXPECT_THAT(
      [&] { settings.Load(FixturePath("data/config_stops_at_crystal_price.xml"), controls); },
      FailsWith("'23O' is not a valid integer value"));
  // Material type and count, both ores, travel and the D crystal make six. The seventh would have
  // been the C crystal, whose text cannot be read.
  ASSERT_EQ(controls.sets.size(), 6u);
  EXPECT_EQ(controls.sets.back(), std::make_pair(Setting::CrystalD, 110));
}

// Nothing was written to the scratch folder, so opening the file fails before any box is set.
TEST_F(SettingsLoad, AFileThatCannotBeOpenedIsAnOrdinaryFailure) {
  EXPECT_THROW(settings.Load(dir.File("config.xml"), controls), Failure);
  EXPECT_TRUE(controls.sets.empty());
}

struct PriceCase {
  std::string name;
  std::string grade;
  // An expected 0 means that no element is found.
  std::int32_t price;
};

// Name and grade are both turned into keys before the search, while the file's element names are
// compared as they stand. Alpha Beta with grade C leads to alpha_beta and then c, which holds 40;
// an element written with capitals can't be reached.
TEST_F(ProductPrice, FoundUnderTheLowerCaseKeyAndGrade) {
  settings.Load(FixturePath("data/config_full.xml"), controls);
  const PriceCase cases[] = {
      {"Alpha Beta", "C", 40},
      {"Alpha Beta", "c", 40},
      {"Alpha Beta Gamma", "C", 50},  // the second space stays in the key
      {"alpha beta", "C", 40},
      {"Alpha", "C", 0},       // no element for it
      {"Alpha_Beta", "D", 0},  // the file's Alpha_Beta is never found
      {"Alpha Beta", "", 0},
      {"Crystal", "B", 480},      // a product key may meet the crystal prices
      {"Rope of Magic", "A", 0},  // key rope_of magic: none
      {"Rope_of_magic", "A", 1500},
      {"Soul Ore", "D", 0},            // soul_ore holds a number, no grade element
      {"Заряд Души"_cp1251, "D", 70},  // Cyrillic letters keep their case
      {"заряд души"_cp1251, "D", 0},
  };
  for (const PriceCase& c : cases) {
    EXPECT_EQ(StoredPrice(settings, TRecipe{.Name = c.name, .Grade = c.grade}), c.price)
        << c.name << " " << c.grade;
  }
}

TEST_F(ProductPrice, StoredWhereTheElementExistsOnly) {
  settings.Load(FixturePath("data/config_full.xml"), controls);
  const TRecipe alphaBeta{.Name = "Alpha Beta", .Grade = "C"};
  const TRecipe alpha{.Name = "Alpha", .Grade = "C"};
  settings.Prices().Store(settings.Prices().ElementOf(alphaBeta), 45);
  // Storing to a product without an element neither throws nor adds one, so the price read back
  // below is still 0.
  settings.Prices().Store(settings.Prices().ElementOf(alpha), 45);
  EXPECT_EQ(StoredPrice(settings, alphaBeta), 45);
  EXPECT_EQ(StoredPrice(settings, alpha), 0);
  EXPECT_EQ(alphaBeta.Name, "Alpha Beta");
}

TEST_F(ProductPrice, OneElementReadsStoresNamesAndComparesThePrice) {
  WriteBytes(dir.Path("config.xml"), Crlf("<config>\n  <recipe>0</recipe>\n</config>\n<prices>\n"
                                          "  <alpha_beta>\n    <c>40</c>\n  </alpha_beta>\n"
                                          "  <gamma>\n    <d>abc</d>\n  </gamma>\n</prices>\n"));
  settings.Load(dir.File("config.xml"), controls);
  ProductPrices& prices = settings.Prices();
  ProductPriceElement alphaBeta = prices.ElementOf(TRecipe{.Name = "Alpha Beta", .Grade = "C"});
  ProductPriceElement missing = prices.ElementOf(TRecipe{.Name = "Alpha", .Grade = "C"});
  // Looking up an element does not convert its text, so this succeeds although the text is abc.
  // The failure comes only when Price() is called.
  const ProductPriceElement unreadable = prices.ElementOf(TRecipe{.Name = "Gamma", .Grade = "D"});

  EXPECT_EQ(alphaBeta.Price(), 40);
  // An empty result, not 0, marks the missing element.
  EXPECT_EQ(missing.Price(), std::nullopt);
  EXPECT_THAT([&] { (void)unreadable.Price(); }, FailsWith("'abc' is not a valid integer value"));

  // One call takes several prices. The one without an element is passed over and does not keep its
  // neighbour from being stored.
  prices.Store({{alphaBeta, 45, std::nullopt}, {missing, 45, std::nullopt}});
  EXPECT_EQ(StoredPrice(settings, TRecipe{.Name = "alpha beta", .Grade = "c"}), 45);
  EXPECT_EQ(missing.Price(), std::nullopt);

  EXPECT_EQ(alphaBeta.PathText(), "prices/alpha_beta/c");
  // The path is made from the keys, so it can be named even where the document has no such
  // element.
  EXPECT_EQ(missing.PathText(), "prices/alpha/c");
  EXPECT_TRUE(
      alphaBeta.SameElementAs(prices.ElementOf(TRecipe{.Name = "alpha beta", .Grade = "c"})));
  // The file has alpha_beta with a c but no d, so an element that exists is compared here with one
  // that does not.
  EXPECT_FALSE(
      alphaBeta.SameElementAs(prices.ElementOf(TRecipe{.Name = "Alpha Beta", .Grade = "D"})));
  EXPECT_FALSE(alphaBeta.SameElementAs(missing));
}

}  // namespace
}  // namespace tessaly
