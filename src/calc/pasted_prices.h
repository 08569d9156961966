// The rules of a paste of selling prices: a line names a recipe by its shown name and grade and
// gives its price, or is refused with the reason in the user's words; the outcome is told in a
// few sentences. What can store a price is the caller's to say, so that this needs no window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/price_paste.h"
#include "records/records.h"

namespace tessaly {

// A selling price to store in a recipe's element.
struct StoredPrice {
  std::size_t Recipe = 0;
  std::int32_t Price = 0;
};

// What a paste gives: the prices to store, one a recipe in the order of their first lines, each
// the price of the recipe's last line; each line that another line of its recipe replaced, and
// each line it does not take, numbered and quoted, with the reason.
struct PastedPrices {
  std::vector<StoredPrice> Prices;
  std::vector<std::string> Replaced;
  std::vector<std::string> Refused;
};

// Why the recipe at an index takes no price, in the user's words; empty when it takes one.
using PriceEditRefusal = std::function<std::string(std::size_t recipe)>;

// Each line of `text` (read as ReadPastedLines reads it) names the first recipe of that shown
// name and grade, the grade in either case; recipes that share both keep their price in one
// element.
PastedPrices ReadPastedPrices(std::string_view text, const PasteTitles& titles,
                              const std::vector<TRecipe>& recipes,
                              const PriceEditRefusal& editable);

// Why a recipe takes no price: it has no element in config.xml (at `elementPath`). Empty where
// the element exists, even one that holds no number, whose text a price replaces.
std::string PriceElementRefusal(bool elementExists, const std::string& elementPath);

// A price that a paste changed: "Soulshot D: 7 → 9".
struct PastedChange {
  std::string Recipe;  // as the overview names its row
  std::string Before;  // what the element held, as the user reads it
  std::int32_t After = 0;
};

// What a paste did: how many prices it stored, which of them changed, the lines replaced by a
// later line of their recipe, and each line it did not take with the reason.
struct PasteOutcome {
  int Taken = 0;
  std::vector<PastedChange> Changes;
  std::vector<std::string> Replaced;
  std::vector<std::string> Refused;
};

// A message box taller than the screen would hide its button: a long paste lists the first lines
// of each list and counts the rest.
constexpr std::size_t kListedPasteLines = 15;

// The outcome as the user reads it: how many prices were taken and the changes, else that
// nothing changed; then the replaced lines and the refused ones. Its first line is the count.
// The arrow of a change is no letter of Windows-1251: the text comes in pieces, which the arrow
// joins where the text is shown.
std::vector<std::string> PasteOutcomeText(const PasteOutcome& outcome);
// "… и ещё 3", after the lines listed of a longer list.
std::string MoreLinesText(std::size_t unlisted);

// "Soulshot D", as the overview names a row.
std::string RecipeTitle(const TRecipe& recipe);

}  // namespace tessaly
