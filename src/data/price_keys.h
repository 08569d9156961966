// The names the price history keeps a recipe's prices by, taken from where config.xml keeps them.
#pragma once

#include "records/recipe_price_keys.h"
#include "records/records.h"

namespace tessaly {

// The recipe's selling price, and the crystal, ore and rope prices of its grade.
RecipePriceKeys PriceKeysOf(const TRecipe& recipe);

}  // namespace tessaly
