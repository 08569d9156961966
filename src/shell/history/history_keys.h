// The names the price history keeps a recipe's prices by, taken from where config.xml keeps them.
#pragma once

#include "calc/price_history_points.h"
#include "data/product_price_element.h"
#include "records/records.h"

namespace tessaly {

// The selling price's element, and the crystal, ore and rope prices of the recipe's grade.
RecipePriceKeys PriceKeysOf(const ProductPriceElement& sellingPrice, const TRecipe& recipe);

}  // namespace tessaly
