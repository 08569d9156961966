#include "data/settings.h"
#include "data/settings_paths.h"

namespace tessaly {

namespace {

// The order of the copies at close. The recipe index and the selling prices are not among them:
// they went into the document the moment they changed.
constexpr Setting kSaveOrder[] = {
    Setting::CraftType, Setting::PackType, Setting::MaterialType, Setting::MaterialCount,
    Setting::Travel,    Setting::SoulOre,  Setting::SpiritOre,    Setting::CrystalD,
    Setting::CrystalC,  Setting::CrystalB, Setting::CrystalA,     Setting::CrystalS,
    Setting::RopeD,     Setting::RopeC,    Setting::RopeB,        Setting::RopeA,
    Setting::RopeS,
};

}  // namespace

void Settings::NoteChanged(Setting setting) {
  reached_.set(static_cast<std::size_t>(setting));
}

void Settings::Save(const std::string& fileName, const SettingsControls& controls) {
  for (Setting setting : kSaveOrder) {
    if (!reached_.test(static_cast<std::size_t>(setting))) continue;
    SetInteger(FindElement(config_.Nodes, PathOf(setting)), controls.SettingValue(setting));
  }
  // A document without elements was never read (the file could not be opened): writing it would
  // leave the user with an empty config.xml.
  if (config_.Nodes.Count() == 0) return;
  config_.SaveToFile(fileName);
  notice_.TellStored({.Prices = PriceSettingsInForce(), .Typed = false});
}

}  // namespace tessaly
