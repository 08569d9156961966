/*
 * Forms the recipe and item box texts; the grade keeps its stored case here.
 */
#include "base/cp1251.h"
#include "data/catalogue.h"

namespace tessaly {

std::string RecipeEntry(const TRecipe& recipe) {
  return " " + recipe.Name + ": " + recipe.Grade + " Grade";
}

std::string OtherItemEntry() {
  return "Предмет, отсутствующий в списке"_cp1251;
}

}  // namespace tessaly
