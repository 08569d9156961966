/*
 * Material alone picks the ore, so title and count agree: Neither gives "Spirit Ore" and the
 * SpiritOre count.
 */
#include "records/records.h"

namespace tessaly {

bool TakesSoulOre(const TRecipe& recipe) {
  return recipe.Material == RecipeMaterial::SoulOre;
}

std::string OreTitle(const TRecipe& recipe) {
  return TakesSoulOre(recipe) ? "Soul Ore" : "Spirit Ore";
}

std::uint16_t OreCount(const TRecipe& recipe) {
  return TakesSoulOre(recipe) ? recipe.SoulOre : recipe.SpiritOre;
}

}  // namespace tessaly
