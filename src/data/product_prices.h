// The selling prices in the settings document: the one way to a recipe's price element, for the
// main window's price field and for every window beside it that reads or edits prices.
#pragma once

#include <string>
#include <string_view>

#include "data/product_price_element.h"
#include "records/records.h"
#include "xml/xml_document.h"

namespace tessaly {

// "Alpha Beta" -> "alpha_beta": the first space becomes "_", then A-Z are lower-cased.
std::string ProductPriceKey(std::string_view recipeName);

class ProductPrices {
 public:
  explicit ProductPrices(TXml& document) : document_(document) {}
  ProductPrices(const ProductPrices&) = delete;
  ProductPrices& operator=(const ProductPrices&) = delete;

  // The element of the recipe's price, to read and to store.
  ProductPriceElement ElementOf(const TRecipe& recipe) { return {document_.Nodes, recipe}; }

 private:
  TXml& document_;
};

}  // namespace tessaly
