/*
 * Carries the values of config.xml into the main window's boxes and lists the prices in force from
 * the same document. Load comes first, since the other methods search the tree it read. Boxes are
 * filled through Deliver, which records them in reached_ for the later save.
 */
#include "base/failure.h"
#include "data/settings.h"
#include "data/settings_paths.h"
#include "data/startup_messages.h"
#include "records/field_range.h"

namespace tessaly {

namespace {

void RequireSection(const TXml& document, std::string_view name) {
  if (SectionWithData(document.Nodes, name) == nullptr) {
    throw FatalError(NoDataMessage("config.xml"));
  }
}

}  // namespace

void Settings::Load(const std::string& fileName, SettingsControls& controls) {
  config_.LoadFromFile(fileName);
  RequireSection(config_, "config");
  for (Setting setting : {Setting::MaterialType, Setting::MaterialCount}) {
    Deliver(controls, setting, AsInteger(FindElement(config_.Nodes, PathOf(setting))));
  }
  // Checked only now, so without prices the two material boxes are already filled and recorded
  // when the error is thrown.
  RequireSection(config_, "prices");
  for (Setting setting : kPriceSettings) {
    Deliver(controls, setting, AsInteger(FindElement(config_.Nodes, PathOf(setting))));
  }
}

void Settings::RestoreChoices(SettingsControls& controls) {
  // Each choice is read just before it is set, after the handler of the choice before it has run.
  for (Setting setting : {Setting::Recipe, Setting::CraftType, Setting::PackType}) {
    Deliver(controls, setting, AsInteger(FindElement(config_.Nodes, PathOf(setting))));
  }
}

std::optional<std::int32_t> Settings::StoredValue(Setting setting) const {
  const TXmlNode* element = FindElement(config_.Nodes, PathOf(setting));
  if (element == nullptr) return std::nullopt;
  return AsInteger(element);
}

std::vector<PriceValue> Settings::PriceSettingsInForce() const {
  std::vector<PriceValue> prices;
  for (const Setting setting : kPriceSettings) {
    std::optional<std::int32_t> stored;
    // One unreadable price is skipped by itself; the prices after it are still listed.
    try {
      stored = StoredValue(setting);
    } catch (const Failure&) {
      continue;
    }
    if (stored) prices.push_back({PathText(setting), InFieldRange(*stored)});
  }
  return prices;
}

// Recipes that share a price element each add it, so the list can hold the same path twice.
std::vector<PriceValue> Settings::PricesInForce(const std::vector<TRecipe>& recipes) {
  std::vector<PriceValue> prices = PriceSettingsInForce();
  for (const TRecipe& recipe : recipes) {
    if (std::optional<PriceValue> price = prices_.ElementOf(recipe).PriceInEffect())
      prices.push_back(std::move(*price));
  }
  return prices;
}

// A box counts as holding its stored value only once the setter has returned: a value that
// failed to convert, or a handler that failed inside the setter, leaves the box unrecorded and
// so its stored value safe from the save.
void Settings::Deliver(SettingsControls& controls, Setting setting, std::int32_t value) {
  controls.SetSetting(setting, value);
  reached_.set(static_cast<std::size_t>(setting));
}

}  // namespace tessaly
