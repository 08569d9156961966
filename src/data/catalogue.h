// The recipe and item catalogues: their texts in the windows, their loading and the grade
// selection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/records.h"
#include "xml/xml_document.h"

namespace tessaly {

// " Name: Grade Grade", the recipe's entry in the recipe box.
std::string RecipeEntry(const TRecipe& recipe);
// The last entry of the item box, standing for an item that is not in the catalogue.
std::string OtherItemEntry();

// Reads recipes.xml into `document` and appends its recipes, calling addEntry with each recipe's
// entry text before the record is appended. Throws FatalError when the file holds no recipe;
// a field that is no number throws Failure with the recipes read so far kept.
void LoadRecipes(TXml& document, const std::string& fileName, std::vector<TRecipe>& recipes,
                 const std::function<void(const std::string& entry)>& addEntry);

// Reads items.xml into `document` and appends its items; failures as for LoadRecipes.
void LoadItems(TXml& document, const std::string& fileName, std::vector<TItem>& items);

// The items whose Grade equals `grade` byte for byte, in catalogue order.
std::vector<const TItem*> GradeItemsOf(const std::vector<TItem>& items, const std::string& grade);
// The entries of an item box: the items' names, then OtherItemEntry.
std::vector<std::string> ItemBoxEntries(const std::vector<const TItem*>& items);

}  // namespace tessaly
