// The selling prices in the settings document: the one way to a recipe's price element, for the
// main window's price field and for every window beside it that reads or edits prices, and the
// one writer of them, which tells the followers of the prices each step it stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/price_notice.h"
#include "data/product_price_element.h"
#include "records/records.h"
#include "xml/xml_document.h"

namespace tessaly {

// "Alpha Beta" -> "alpha_beta": the first space becomes "_", then A-Z are lower-cased.
std::string ProductPriceKey(std::string_view recipeName);
// "prices/alpha_beta/c": where config.xml keeps the recipe's selling price, found or not.
std::string ProductPricePath(const TRecipe& recipe);

// A price to store in its element: a number, or the text the element held before (an undo).
struct PriceToStore {
  ProductPriceElement Element;
  std::int32_t Price = 0;
  std::optional<std::string> HeldText;
};

class ProductPrices {
 public:
  ProductPrices(TXml& document, const PriceNotice& notice) : document_(document), notice_(notice) {}
  ProductPrices(const ProductPrices&) = delete;
  ProductPrices& operator=(const ProductPrices&) = delete;

  // The element of the recipe's price, to read, and to store through this owner.
  ProductPriceElement ElementOf(const TRecipe& recipe) { return {document_.Nodes, recipe}; }

  // Stores the prices in their order, where their elements exist, as one step, and tells it.
  void Store(const std::vector<PriceToStore>& step);
  void Store(const ProductPriceElement& element, std::int32_t price) {
    Store({{element, price, std::nullopt}});
  }
  // Stores a price as a keystroke in its field gives it and tells it as typed. Typing another
  // element's price ends the typing of the one before.
  void StoreTyped(const ProductPriceElement& element, std::int32_t price);
  // The field's typing is over (it lost the focus): the price typed last is the one it keeps.
  void EndTyping();

 private:
  TXml& document_;
  const PriceNotice& notice_;
  // The element typed into last, while its typing goes on.
  std::optional<std::string> typedPath_;
};

}  // namespace tessaly
