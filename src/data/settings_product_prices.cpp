#include "data/settings.h"
#include "data/settings_paths.h"

namespace tessaly {

namespace {

// The key is computed afresh from the unchanged name and grade each time.
ElementPath ProductPricePath(const std::string& key, const std::string& gradeKey) {
  return {"prices", key, gradeKey};
}

}  // namespace

void Settings::StoreRecipeIndex(int index) {
  SetInteger(FindElement(config_.Nodes, PathOf(Setting::Recipe)), index);
}

std::int32_t Settings::ProductPrice(const TRecipe& recipe) const {
  const std::string key = ProductPriceKey(recipe.Name);
  const std::string gradeKey = GradeKey(recipe.Grade);
  return AsInteger(FindElement(config_.Nodes, ProductPricePath(key, gradeKey)));
}

void Settings::StoreProductPrice(const TRecipe& recipe, std::int32_t price) {
  const std::string key = ProductPriceKey(recipe.Name);
  const std::string gradeKey = GradeKey(recipe.Grade);
  SetInteger(FindElement(config_.Nodes, ProductPricePath(key, gradeKey)), price);
}

}  // namespace tessaly
