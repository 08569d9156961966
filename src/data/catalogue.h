// The recipe and item catalogues: records, their texts in the windows, loading and the grade
// selection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "xml/xml_document.h"

namespace tessaly {

// One recipe of recipes.xml. The numbers keep only the low bits of what the file holds.
struct TRecipe {
  std::string Name;
  std::uint8_t Material = 0;  // 1 Soul Ore, 2 Spirit Ore, 0 neither (read as Spirit Ore)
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

// " Name: Grade Grade", the recipe's entry in the recipe box.
std::string RecipeEntry(const TRecipe& recipe);
// The last entry of the item box, standing for an item that is not in the catalogue.
std::string OtherItemEntry();
// "Soul Ore" for a Soul Ore recipe, "Spirit Ore" for every other.
std::string OreTitle(const TRecipe& recipe);

// Reads recipes.xml into `document` and appends its recipes, calling addEntry with each recipe's
// entry text before the record is appended. Throws FatalError when the file holds no recipe;
// a field that is no number throws Failure with the recipes read so far kept.
void LoadRecipes(TXml& document, const std::string& fileName, std::vector<TRecipe>& recipes,
                 const std::function<void(const std::string& entry)>& addEntry);

// Reads items.xml into `document` and appends its items; failures as for LoadRecipes.
void LoadItems(TXml& document, const std::string& fileName, std::vector<TItem>& items);

// The items whose Grade equals `grade` byte for byte, in catalogue order.
std::vector<const TItem*> GradeItemsOf(const std::vector<TItem>& items, const std::string& grade);

}  // namespace tessaly
