#include "data/product_prices.h"

#include "base/ascii_case.h"
#include "records/grades.h"

namespace tessaly {
// Only the first space becomes "_": a name with a second space keeps it, and the reader takes
// such a tag whole as the element's name, so the key still finds its element.
std::string ProductPriceKey(std::string_view recipeName) {
  std::string key(recipeName);
  if (auto space = key.find(' '); space != std::string::npos) key[space] = '_';
  return LowerAscii(std::move(key));
}

std::string ProductPricePath(const TRecipe& recipe) {
  return "prices/" + ProductPriceKey(recipe.Name) + "/" + GradeKey(recipe.Grade);
}

void ProductPrices::Store(const std::vector<PriceToStore>& step) {
  PriceStep stored;
  for (const PriceToStore& price : step) {
    ProductPriceElement element = price.Element;
    if (price.HeldText) {
      element.StoreText(*price.HeldText);
    } else {
      element.Store(price.Price);
    }
    if (std::optional<PriceValue> inEffect = element.PriceInEffect())
      stored.Prices.push_back(std::move(*inEffect));
  }
  notice_.TellStored(stored);
}

void ProductPrices::StoreTyped(const ProductPriceElement& element, std::int32_t price) {
  if (typedPath_ && *typedPath_ != element.PathText()) EndTyping();
  ProductPriceElement typed = element;
  typed.Store(price);
  typedPath_ = element.PathText();
  PriceStep stored{.Prices = {}, .Typed = true};
  if (std::optional<PriceValue> inEffect = typed.PriceInEffect())
    stored.Prices.push_back(std::move(*inEffect));
  notice_.TellStored(stored);
}

void ProductPrices::EndTyping() {
  if (!typedPath_) return;
  typedPath_.reset();
  notice_.TellTypingEnded();
}

}  // namespace tessaly
