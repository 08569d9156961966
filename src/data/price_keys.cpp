/*
 * Builds a recipe's price keys with the path helpers of the settings document, so both sides spell
 * them alike.
 */
#include "data/price_keys.h"

#include "data/product_prices.h"
#include "data/settings_paths.h"
#include "records/grades.h"

namespace tessaly {

RecipePriceKeys PriceKeysOf(const TRecipe& recipe) {
  RecipePriceKeys keys;
  keys.SellingPrice = ProductPricePath(recipe);
  keys.Ore = PathText(TakesSoulOre(recipe) ? Setting::SoulOre : Setting::SpiritOre);
  // A grade without an index leaves Crystal and Rope unassigned; the other two keys are still set.
  if (const std::optional<std::size_t> grade = GradeIndex(recipe.Grade)) {
    keys.Crystal = PathText(CrystalSetting(*grade));
    keys.Rope = PathText(RopeSetting(*grade));
  }
  return keys;
}

}  // namespace tessaly
