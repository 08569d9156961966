// The sample data files work together: every recipe finds its selling price, so a price typed
// for it is kept, and every grade has items to crystallise.
#include <gtest/gtest.h>

#include "calc/entry_codes.h"
#include "data/catalogue.h"
#include "data/settings.h"
#include "fake_controls.h"
#include "file_bytes.h"

namespace tessaly {
namespace {

TEST(Examples, EveryRecipeHasAPriceAndItemsOfItsGrade) {
  Settings settings;
  test::FakeControls controls;
  settings.Load(test::ExamplePath("config.xml"), controls);
  std::vector<TRecipe> recipes;
  std::vector<TItem> items;
  TXml recipesXml;
  TXml itemsXml;
  LoadRecipes(recipesXml, test::ExamplePath("recipes.xml"), recipes, [](const std::string&) {});
  LoadItems(itemsXml, test::ExamplePath("items.xml"), items);
  controls.recipeCount = static_cast<int>(recipes.size());
  settings.RestoreChoices(controls);

  ASSERT_FALSE(recipes.empty());
  for (const TRecipe& recipe : recipes) {
    EXPECT_GT(settings.Prices().ElementOf(recipe).Price().value_or(0), 0) << RecipeEntry(recipe);
    EXPECT_FALSE(GradeItemsOf(items, recipe.Grade).empty()) << RecipeEntry(recipe);
    EXPECT_NE(recipe.Material, RecipeMaterial::Neither) << RecipeEntry(recipe);
  }
  EXPECT_NE(controls.Value(Setting::Recipe), kNoChoice);
}

}  // namespace
}  // namespace tessaly
