#include "base/cp1251.h"
#include "data/catalogue.h"

namespace tessaly {

std::string RecipeEntry(const TRecipe& recipe) {
  return " " + recipe.Name + ": " + recipe.Grade + " Grade";
}

std::string OtherItemEntry() {
  return "Предмет, отсутствующий в списке"_cp1251;
}

// Only 1 names Soul Ore; 0 (neither count set) is handled as Spirit Ore like 2.
std::string OreTitle(const TRecipe& recipe) {
  return recipe.Material == 1 ? "Soul Ore" : "Spirit Ore";
}

}  // namespace tessaly
