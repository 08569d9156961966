/*
 * Gives access to a recipe by its list index, throwing ListIndexError for an index outside the
 * list.
 */
#include "base/failure.h"
#include "calc/calculation.h"

namespace tessaly {

const TRecipe& RecipeAt(const std::vector<TRecipe>& recipes, int index) {
  // The sign is tested first, because a negative index cast to std::size_t would become a huge
  // number.
  if (index < 0 || static_cast<std::size_t>(index) >= recipes.size()) throw ListIndexError(index);
  return recipes[index];
}

}  // namespace tessaly
