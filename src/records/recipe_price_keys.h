// Where the price history keeps each price that a recipe's unit figures read, by the names
// config.xml gives those prices.
#pragma once

#include <string>

namespace tessaly {

// Travel is a cost of the batch, not of a unit, so no unit figure follows it. An empty key is a
// price the history cannot hold (a grade of no known letter): it keeps its value of today.
struct RecipePriceKeys {
  std::string SellingPrice;  // the recipe's own
  std::string Crystal;       // of its grade
  std::string Ore;           // the ore it takes
  std::string Rope;          // of its grade
};

}  // namespace tessaly
