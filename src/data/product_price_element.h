// Where config.xml keeps a recipe's selling price: prices/key/grade key. The program never adds
// an element, so a price is kept only where the file already holds one. Reading, naming the
// element for the user and telling whether two recipes share it go through here; storing goes
// through ProductPrices, the one writer of the prices, which tells who follows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/field_range.h"
#include "records/price_changes.h"
#include "records/records.h"
#include "xml/xml_node.h"

namespace tessaly {

// The element of one recipe's selling price, looked up once.
class ProductPriceElement {
 public:
  ProductPriceElement(TXmlNodeList& topLevel, const TRecipe& recipe);

  // The stored price, none when the file holds no element for it. Throws ConversionError when
  // the element holds no whole number.
  std::optional<std::int32_t> Price() const;
  // The price as the product price field shows it: the stored one brought into the field's
  // range, 0 where none is stored; every figure of the recipe is worked out at it.
  std::int32_t UsedPrice() const { return InFieldRange(Price().value_or(0)); }
  // The same where the file holds the element; none where it holds none.
  std::optional<std::int32_t> UsedPriceIfStored() const {
    const std::optional<std::int32_t> price = Price();
    return price ? std::optional(InFieldRange(*price)) : std::nullopt;
  }
  // The price as it takes effect, by its path: none where the file holds no element for it or
  // the element holds no whole number, since no figure is worked out at such a price.
  std::optional<PriceValue> PriceInEffect() const;
  // The file holds the element, whatever its text.
  bool Exists() const { return node_ != nullptr; }
  // The element's text as the user wrote it, a number or not; empty where there is none.
  std::string HeldText() const;
  // "prices/alpha_beta/c".
  const std::string& PathText() const { return path_; }
  // The other recipe keeps its price in this very element (or would, where it is missing).
  bool SameElementAs(const ProductPriceElement& other) const { return path_ == other.path_; }

 private:
  friend class ProductPrices;
  // Writes the price where the element exists; nothing otherwise.
  void Store(std::int32_t price);
  // Puts back a text that HeldText gave, where the element exists.
  void StoreText(const std::string& text);

  std::string path_;
  TXmlNode* node_ = nullptr;
};

}  // namespace tessaly
