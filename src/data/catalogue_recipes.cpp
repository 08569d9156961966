#include "data/catalogue.h"
#include "data/catalogue_file.h"

namespace tessaly {

namespace {

// Both counts set make a Spirit Ore recipe: the Spirit Ore check comes last and wins.
RecipeMaterial MaterialOf(const TRecipe& recipe) {
  RecipeMaterial material = RecipeMaterial::Neither;
  if (recipe.SoulOre != 0) material = RecipeMaterial::SoulOre;
  if (recipe.SpiritOre != 0) material = RecipeMaterial::SpiritOre;
  return material;
}

// Fields are read in a fixed order, so a number that fails to convert always stops the load at
// the same field.
TRecipe RecipeFrom(const TXmlNode& element) {
  TRecipe recipe;
  recipe.Name = element.Attribute.Value;
  recipe.SoulOre = Narrow16(IntegerField(element, "soul_ore"));
  recipe.SpiritOre = Narrow16(IntegerField(element, "spirit_ore"));
  recipe.Crystals = Narrow16(IntegerField(element, "crystals"));
  recipe.RopeSmallPack = Narrow8(IntegerField(element, "rope_of_magic_small_pack"));
  recipe.RopeBigPack = Narrow8(IntegerField(element, "rope_of_magic_big_pack"));
  recipe.Product = Narrow16(IntegerField(element, "product"));
  recipe.Grade = TextField(element, "grade");
  recipe.Material = MaterialOf(recipe);
  return recipe;
}

}  // namespace

void LoadRecipes(TXml& document, const std::string& fileName, std::vector<TRecipe>& recipes,
                 const std::function<void(const std::string& entry)>& addEntry) {
  const TXmlNode& root = CatalogueRoot(document, fileName, "recipes", "recipes.xml");
  recipes.reserve(recipes.size() + root.Children.Count());
  for (int index = 0; index < root.Children.Count(); ++index) {
    TRecipe recipe = RecipeFrom(*root.Children.NodeAt(index));
    // The box entry goes first: entry i and record i must name the same recipe.
    addEntry(RecipeEntry(recipe));
    recipes.push_back(std::move(recipe));
  }
}

}  // namespace tessaly
