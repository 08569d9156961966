// Whether config.xml can keep a recipe's selling price: the program never adds an element, so a
// price is kept only where the file already holds prices/key/grade key.
#pragma once

#include <optional>
#include <string>

#include "data/catalogue.h"
#include "data/settings.h"

namespace tessaly {

// The stored selling price, none when the file holds no element for it.
std::optional<std::int32_t> StoredProductPrice(const Settings& settings, const TRecipe& recipe);

// "prices/alpha_beta/c": the element that holds the recipe's selling price.
std::string ProductPricePathText(const TRecipe& recipe);

}  // namespace tessaly
