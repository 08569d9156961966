// Data files of a given size, written in the layout the program itself writes.
#pragma once

#include <string>

namespace tessaly::bench {

// Writes recipes.xml, items.xml and config.xml into `folder`: `recipeCount` recipes spread over
// the five grades, `itemCount` items, and a config.xml with a selling price for every recipe.
void WriteDataFiles(const std::string& folder, int recipeCount, int itemCount);

}  // namespace tessaly::bench
