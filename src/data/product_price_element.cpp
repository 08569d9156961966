#include "data/product_price_element.h"

#include "data/settings_paths.h"
#include "xml/xml_node.h"

namespace tessaly {

std::optional<std::int32_t> StoredProductPrice(const Settings& settings, const TRecipe& recipe) {
  const std::string key = ProductPriceKey(recipe.Name);
  const std::string gradeKey = GradeKey(recipe.Grade);
  if (FindElement(settings.Document().Nodes, {"prices", key, gradeKey}) == nullptr) {
    return std::nullopt;
  }
  return settings.ProductPrice(recipe);
}

std::string ProductPricePathText(const TRecipe& recipe) {
  return "prices/" + ProductPriceKey(recipe.Name) + "/" + GradeKey(recipe.Grade);
}

}  // namespace tessaly
