// The sample data files work together: every recipe finds its selling price, so a price typed
// for it is kept, and every grade has items to crystallise.
#include <gtest/gtest.h>

#include "data/catalogue.h"
#include "data/settings.h"
#include "data_test_support.h"

namespace tessaly {
namespace {

TEST(Examples, EveryRecipeHasAPriceAndItemsOfItsGrade) {
  const std::string folder = TESSALY_EXAMPLES_DIR;
  Settings settings;
  testing::FakeControls controls;
  settings.Load(folder + "/config.xml", controls);
  std::vector<TRecipe> recipes;
  std::vector<TItem> items;
  TXml recipesXml;
  TXml itemsXml;
  LoadRecipes(recipesXml, folder + "/recipes.xml", recipes, [](const std::string&) {});
  LoadItems(itemsXml, folder + "/items.xml", items);
  controls.recipeCount = static_cast<int>(recipes.size());
  settings.RestoreChoices(controls);

  ASSERT_FALSE(recipes.empty());
  for (const TRecipe& recipe : recipes) {
    EXPECT_GT(settings.ProductPrice(recipe), 0) << RecipeEntry(recipe);
    EXPECT_FALSE(GradeItemsOf(items, recipe.Grade).empty()) << RecipeEntry(recipe);
    EXPECT_NE(recipe.Material, 0) << RecipeEntry(recipe);
  }
  EXPECT_NE(controls.Value(Setting::Recipe), -1);
}

}  // namespace
}  // namespace tessaly
