// The start-up load of the three data files on arbitrary bytes: each input gives a fatal
// message, a reported failure or loaded data, and a save after it leaves a file that loads again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/failure.h"
#include "data/catalogue.h"
#include "data/settings.h"
#include "fake_controls.h"
#include "file_bytes.h"
#include "scratch_folder.h"

namespace {

using namespace tessaly;

bool HoldsData(const TXml& document, const char* name) {
  const TXmlNode* node = document.Nodes.NodeByName(name);
  return node && node->Children.Count() > 0;
}

// One folder for the whole run, removed at its end.
std::string WriteFile(const std::string& name, const std::string& bytes) {
  static const test::ScratchFolder folder;
  test::WriteBytes(folder.Path(name), bytes);
  return folder.File(name);
}

// A pick in the recipe box runs the recipe change as the main window's does: the recipe's
// selling price goes through its field, and the item box is filled for its grade.
void ConnectRecipeBox(test::FakeControls& boxes, Settings& settings,
                      const std::vector<TRecipe>& recipes, const std::vector<TItem>& items) {
  boxes.onRecipeChange = [&](int index) {
    settings.StoreRecipeIndex(index);
    const TRecipe& recipe = recipes[index];
    const ProductPriceElement price = settings.Prices().ElementOf(recipe);
    settings.Prices().StoreTyped(price, price.UsedPrice());
    GradeItemsOf(items, recipe.Grade);
  };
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
  test::FakeControls boxes;
  ConnectRecipeBox(boxes, settings, recipes, items);
  try {
    settings.Load(config, boxes);
    TXml recipesXml, itemsXml;
    LoadRecipes(recipesXml, recipesFile, recipes, [](const std::string&) {});
    LoadItems(itemsXml, itemsFile, items);
    boxes.recipeCount = static_cast<int>(recipes.size());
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
