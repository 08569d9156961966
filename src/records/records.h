// The records of the recipe and item catalogues as the program keeps them, apart from the files
// they are read from: the calculation needs the records and none of the loading.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// The ore a recipe takes, worked out from its two ore counts when it is read.
enum class RecipeMaterial : std::uint8_t {
  Neither = 0,  // neither count set; handled as Spirit Ore
  SoulOre = 1,
  SpiritOre = 2,
};

// One recipe of recipes.xml. The numbers keep only the low bits of what the file holds.
struct TRecipe {
  std::string Name;
  RecipeMaterial Material = RecipeMaterial::Neither;
  std::uint8_t RopeSmallPack = 0;
  std::uint8_t RopeBigPack = 0;
  std::uint16_t SoulOre = 0;
  std::uint16_t SpiritOre = 0;
  std::uint16_t Crystals = 0;
  std::string Grade;
  std::uint16_t Product = 0;
};

// One crystallisable item of items.xml; Price is in thousands.
struct TItem {
  std::string Name;
  std::string Grade;
  std::uint16_t Crystals = 0;
  std::uint16_t Price = 0;
};

// True for a Soul Ore recipe alone: a recipe that names neither ore takes Spirit Ore.
bool TakesSoulOre(const TRecipe& recipe);
// "Soul Ore" or "Spirit Ore", the ore the recipe takes.
std::string OreTitle(const TRecipe& recipe);
// How much of that ore one craft takes.
std::uint16_t OreCount(const TRecipe& recipe);

}  // namespace tessaly
