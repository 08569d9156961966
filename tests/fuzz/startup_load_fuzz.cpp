// The start-up load of the three data files on arbitrary bytes: each input gives a fatal
// message, a reported failure or loaded data, and a save after it leaves a file that loads again.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/failure.h"
#include "data/catalogue.h"
#include "data/settings.h"

namespace {

using namespace tessaly;

// Boxes that behave as the main window's do: ranges clamp, a recipe pick runs the recipe change.
class Boxes : public SettingsControls {
 public:
  Boxes(Settings& settings, const std::vector<TRecipe>& recipes, const std::vector<TItem>& items)
      : settings_(settings), recipes_(recipes), items_(items) {}

  void SetSetting(Setting setting, std::int32_t value) override {
    auto& held = values_[static_cast<std::size_t>(setting)];
    switch (setting) {
      case Setting::MaterialType:
        held = value == 0 || value == 1 ? value : -1;
        break;
      case Setting::CraftType:
        held = std::clamp(value, -1, 1);
        break;
      case Setting::PackType:
        held = std::clamp(value, -1, 2);
        break;
      case Setting::Recipe:
        SelectRecipe(value);
        break;
      default:
        held = std::clamp(value, 0, 1000000);
        break;
    }
  }
  std::int32_t SettingValue(Setting setting) const override {
    return values_[static_cast<std::size_t>(setting)];
  }

 private:
  void SelectRecipe(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(recipes_.size())) return;
    values_[static_cast<std::size_t>(Setting::Recipe)] = index;
    settings_.StoreRecipeIndex(index);
    const TRecipe& recipe = recipes_[index];
    settings_.StoreProductPrice(recipe, std::clamp(settings_.ProductPrice(recipe), 0, 1000000));
    GradeItemsOf(items_, recipe.Grade);
  }

  Settings& settings_;
  const std::vector<TRecipe>& recipes_;
  const std::vector<TItem>& items_;
  std::array<std::int32_t, kSettingCount> values_{};
};

bool HoldsData(const TXml& document, const char* name) {
  const TXmlNode* node = document.Nodes.NodeByName(name);
  return node && node->Children.Count() > 0;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  static const std::filesystem::path folder = [] {
    auto path =
        std::filesystem::temp_directory_path() / ("tessaly-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  const auto path = (folder / name).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string config = WriteFile("config.xml", input.ConsumeRandomLengthString());
  const std::string recipesFile = WriteFile("recipes.xml", input.ConsumeRandomLengthString());
  const std::string itemsFile = WriteFile("items.xml", input.ConsumeRemainingBytesAsString());

  Settings settings;
  std::vector<TRecipe> recipes;
  std::vector<TItem> items;
  Boxes boxes(settings, recipes, items);
  try {
    settings.Load(config, boxes);
    TXml recipesXml, itemsXml;
    LoadRecipes(recipesXml, recipesFile, recipes, [](const std::string&) {});
    LoadItems(itemsXml, itemsFile, items);
    settings.RestoreChoices(boxes);
  } catch (const FatalError&) {
    return 0;  // the program ends without saving
  } catch (const Failure&) {
    // reported; the window comes up with what was loaded, and a close saves
  }

  const std::string saved = WriteFile("saved.xml", "");
  settings.Save(saved, boxes);
  TXml reread;
  reread.LoadFromFile(saved);
  // The next start finds its data where this one did.
  for (const char* name : {"config", "prices"}) {
    if (HoldsData(settings.Document(), name) != HoldsData(reread, name)) std::abort();
  }
  return 0;
}
