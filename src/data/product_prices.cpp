#include "data/product_prices.h"

#include "base/ascii_case.h"

namespace tessaly {

// Only the first space becomes "_": a name with a second space keeps it, and the reader takes
// such a tag whole as the element's name, so the key still finds its element.
std::string ProductPriceKey(std::string_view recipeName) {
  std::string key(recipeName);
  if (auto space = key.find(' '); space != std::string::npos) key[space] = '_';
  return LowerAscii(std::move(key));
}

}  // namespace tessaly
