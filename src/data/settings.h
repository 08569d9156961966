// config.xml: the user's prices and last choices, kept in the document for the whole run and
// written back at close. The program never adds or removes an element: a value whose element
// is missing reads as 0 and is not saved.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/price_notice.h"
#include "data/product_prices.h"
#include "records/grades.h"
#include "records/records.h"
#include "xml/xml_document.h"

namespace tessaly {

// The values of config.xml that live in a box of the main window.
enum class Setting {
  MaterialType,   // t1_m
  MaterialCount,  // t1_c
  SoulOre,        // o1p
  SpiritOre,      // o2p
  Travel,         // t1p
  // c1p .. c5p
  CrystalD,
  CrystalC,
  CrystalB,
  CrystalA,
  CrystalS,
  // r1p .. r5p
  RopeD,
  RopeC,
  RopeB,
  RopeA,
  RopeS,
  Recipe,     // rtl
  CraftType,  // ctg
  PackType,   // ptg
};
inline constexpr std::size_t kSettingCount = static_cast<std::size_t>(Setting::PackType) + 1;

// The settings that are prices (o1p, o2p, t1p, c1p .. c5p, r1p .. r5p), in the order they load.
inline constexpr Setting kPriceSettings[] = {
    Setting::SoulOre,  Setting::SpiritOre, Setting::Travel,   Setting::CrystalD, Setting::CrystalC,
    Setting::CrystalB, Setting::CrystalA,  Setting::CrystalS, Setting::RopeD,    Setting::RopeC,
    Setting::RopeB,    Setting::RopeA,     Setting::RopeS,
};

// The crystal and rope price of a grade, counted from D; the settings of each run D to S.
constexpr Setting CrystalSetting(std::size_t grade) {
  return static_cast<Setting>(static_cast<std::size_t>(Setting::CrystalD) + grade);
}
constexpr Setting RopeSetting(std::size_t grade) {
  return static_cast<Setting>(static_cast<std::size_t>(Setting::RopeD) + grade);
}
static_assert(CrystalSetting(kGradeCount - 1) == Setting::CrystalS);
static_assert(RopeSetting(kGradeCount - 1) == Setting::RopeS);
// The grade of a crystal or rope price setting, counted from D.
constexpr std::size_t GradeOf(Setting priceSetting) {
  const auto place = static_cast<std::size_t>(priceSetting);
  const auto crystals = static_cast<std::size_t>(Setting::CrystalD);
  const auto ropes = static_cast<std::size_t>(Setting::RopeD);
  return place >= ropes ? place - ropes : place - crystals;
}

// The main window's boxes as the settings see them.
class SettingsControls {
 public:
  virtual ~SettingsControls() = default;
  // Puts a value into its box, which brings it into the box's range. Selecting an entry or an
  // option runs the box's own handler inside this call, as a user's pick would.
  virtual void SetSetting(Setting setting, std::int32_t value) = 0;
  virtual std::int32_t SettingValue(Setting setting) const = 0;
};

class Settings {
 public:
  Settings() = default;
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Reads the file and fills the material choice, the amount and the prices, in that order.
  // Throws FatalError when config or prices holds no element; other failures pass on.
  void Load(const std::string& fileName, SettingsControls& controls);
  // Selects the stored recipe, craft type and pack type.
  void RestoreChoices(SettingsControls& controls);

  // The data side of a recipe change: stores the recipe's index.
  void StoreRecipeIndex(int index);
  // The selling prices, kept in this document: the one way to read and store them.
  ProductPrices& Prices() { return prices_; }
  // The follower is told of every price stored in this document from now on: each step of the
  // selling prices, and the price settings as each save at close leaves them.
  void Follow(PriceFollower& follower) { notice_.Follow(follower); }
  void Unfollow(PriceFollower& follower) { notice_.Unfollow(follower); }

  // A box whose value the user changed: saved at close even if its load never reached it.
  void NoteChanged(Setting setting);
  // Copies the boxes into the document and writes the file. Only boxes that received their
  // stored value (or that the user changed) are copied, so a load that stopped half-way never
  // writes a box's initial value over a stored one. A document that was never read (the file
  // could not be opened) is not written at all. A save that wrote the file tells its price
  // settings as one step.
  void Save(const std::string& fileName, const SettingsControls& controls);

  // The value the document holds for a setting: the file's, or the one saved at close; none
  // where it has no element. Throws ConversionError for an element of no whole number.
  std::optional<std::int32_t> StoredValue(Setting setting) const;
  // The price settings as they take effect: each stored value brought into its field's range;
  // one whose element is missing or holds no whole number is left out.
  std::vector<PriceValue> PriceSettingsInForce() const;
  // Every price in force: the price settings, then the selling prices of these recipes that the
  // document holds.
  std::vector<PriceValue> PricesInForce(const std::vector<TRecipe>& recipes);

  const TXml& Document() const { return config_; }

 private:
  void Deliver(SettingsControls& controls, Setting setting, std::int32_t value);

  TXml config_;
  PriceNotice notice_;
  ProductPrices prices_{config_, notice_};
  std::bitset<kSettingCount> reached_;
};

}  // namespace tessaly
