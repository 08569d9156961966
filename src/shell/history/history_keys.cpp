/*
 * Fills each key with the text of the setting its price is stored under. When GradeIndex finds no
 * index, Crystal and Rope keep their initial values; SellingPrice and Ore are set regardless.
 */
#include "shell/history/history_keys.h"

#include "calc/grade_prices.h"
#include "data/settings_paths.h"

namespace tessaly {

RecipePriceKeys PriceKeysOf(const ProductPriceElement& sellingPrice, const TRecipe& recipe) {
  RecipePriceKeys keys;
  keys.SellingPrice = sellingPrice.PathText();
  keys.Ore = PathText(TakesSoulOre(recipe) ? Setting::SoulOre : Setting::SpiritOre);
  if (const std::optional<std::size_t> grade = GradeIndex(recipe.Grade)) {
    keys.Crystal = PathText(CrystalSetting(*grade));
    keys.Rope = PathText(RopeSetting(*grade));
  }
  return keys;
}

}  // namespace tessaly
