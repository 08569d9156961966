/*
 * Looks up a recipe's price element once and afterwards reads and writes it through the kept node
 * pointer, so the document's nodes must outlive the object. Copies share that node: a store
 * through one is seen by the others.
 */
#include "data/product_price_element.h"

#include "base/failure.h"
#include "data/product_prices.h"
#include "data/settings_paths.h"

namespace tessaly {

ProductPriceElement::ProductPriceElement(TXmlNodeList& topLevel, const TRecipe& recipe) {
  // The key is computed afresh from the unchanged name and grade each time.
  const std::string key = ProductPriceKey(recipe.Name);
  const std::string gradeKey = GradeKey(recipe.Grade);
  path_ = "prices/" + key + "/" + gradeKey;
  node_ = FindElement(topLevel, {"prices", key, gradeKey});
}

std::optional<std::int32_t> ProductPriceElement::Price() const {
  if (node_ == nullptr) return std::nullopt;
  return AsInteger(node_);
}

std::optional<PriceValue> ProductPriceElement::PriceInEffect() const {
  std::optional<std::int32_t> value;
  // An element that holds no whole number counts here as no price, while Price lets the failure
  // out to its caller.
  try {
    value = UsedPriceIfStored();
  } catch (const Failure&) {
    return std::nullopt;
  }
  if (!value) return std::nullopt;
  return PriceValue{path_, *value};
}

void ProductPriceElement::Store(std::int32_t price) {
  if (node_ != nullptr) SetInteger(node_, price);
}

std::string ProductPriceElement::HeldText() const {
  return UnescapedText(node_);
}

void ProductPriceElement::StoreText(const std::string& text) {
  SetText(node_, text);
}

}  // namespace tessaly
