// The overview's rows take pasted prices: each line names a recipe by its shown name and grade.
#include <algorithm>

#include "base/ascii_case.h"
#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/entry_codes.h"
#include "calc/report_titles.h"
#include "data/product_price_element.h"
#include "data/settings.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/price_paste.h"

namespace tessaly {
namespace {

// The line as the user pasted it, its fields apart without the tabs that a message box would
// not show.
std::string ShownLine(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ' ');
  return "\"" + text + "\"";
}

}  // namespace

// The first recipe of the catalogue with that name and grade; recipes that share both keep their
// price in one element.
std::optional<std::size_t> OverviewModel::FindRecipe(const std::string& shownName,
                                                     const std::string& grade) const {
  const std::string wantedGrade = UpperAscii(grade);
  const auto found = std::find_if(recipes_.begin(), recipes_.end(), [&](const TRecipe& recipe) {
    return UpperAscii(recipe.Grade) == wantedGrade && ShownName(recipe.Name) == shownName;
  });
  if (found == recipes_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - recipes_.begin());
}

// Why a line gives no price, in the user's words; empty when it gives one.
std::string OverviewModel::RefusalOf(const PastedLine& line) const {
  if (!line.Complete) return "нет названия, Grade и цены"_cp1251;
  const std::optional<std::size_t> recipe = FindRecipe(line.Name, line.Grade);
  if (!recipe) return "рецепт не найден"_cp1251;
  const OverviewRow& row = Row(static_cast<int>(*recipe));
  if (!row.Priced) {
    if (row.Failed()) return "цена в config.xml не читается: "_cp1251 + row.FailureMessage;
    return "в config.xml нет элемента "_cp1251 + priceElements_[*recipe].PathText();
  }
  if (!ReadPastedPrice(line.PriceText)) {
    return "цена не целое число от 0 до "_cp1251 + IntToStr(kFieldMaximum);
  }
  return {};
}

PasteOutcome OverviewModel::TakePastedPrices(const std::vector<PastedLine>& lines) {
  PasteOutcome outcome;
  std::vector<StoredPrice> prices;
  for (const PastedLine& line : lines) {
    const std::string refusal = RefusalOf(line);
    if (!refusal.empty()) {
      outcome.Refused.push_back("строка "_cp1251 +
                                IntToStr(static_cast<std::int64_t>(line.Number)) + " " +
                                ShownLine(line.Text) + ": " + refusal);
      continue;
    }
    prices.push_back({*FindRecipe(line.Name, line.Grade), *ReadPastedPrice(line.PriceText)});
  }
  outcome.Taken = static_cast<int>(prices.size());
  if (!prices.empty()) StorePrices(prices);
  return outcome;
}

}  // namespace tessaly
