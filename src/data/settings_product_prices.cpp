/*
 * Prices and the recipe index go straight into the document in memory and reach the disk when Save
 * writes it.
 */
#include "data/product_price_element.h"
#include "data/settings.h"
#include "data/settings_paths.h"

namespace tessaly {

void Settings::StoreRecipeIndex(int index) {
  SetInteger(FindElement(config_.Nodes, PathOf(Setting::Recipe)), index);
}

std::int32_t Settings::ProductPrice(const TRecipe& recipe) const {
  // The caller can't tell a missing element from a stored 0.
  return ProductPriceElement(config_.Nodes, recipe).Price().value_or(0);
}

void Settings::StoreProductPrice(const TRecipe& recipe, std::int32_t price) {
  ProductPriceElement(config_.Nodes, recipe).Store(price);
}

}  // namespace tessaly
