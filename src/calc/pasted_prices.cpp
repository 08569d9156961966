#include "calc/pasted_prices.h"

#include <algorithm>
#include <optional>

#include "base/ascii_case.h"
#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/report_titles.h"
#include "records/field_range.h"

namespace tessaly {
namespace {

// A refused line is quoted only so far as the user needs to recognise it: a long line (a text
// pasted by mistake) would make the message box taller than the screen and slow to lay out.
constexpr std::size_t kQuotedCharacters = 80;

// The line as the user pasted it, its fields apart without the tabs that a message box would
// not show.
std::string ShownLine(std::string_view line) {
  std::string text(line.substr(0, kQuotedCharacters));
  std::replace(text.begin(), text.end(), '\t', ' ');
  if (line.size() > kQuotedCharacters) text += "…"_cp1251;
  return "\"" + text + "\"";
}

std::optional<std::size_t> FindRecipe(const std::vector<TRecipe>& recipes,
                                      const std::string& shownName, const std::string& grade) {
  const std::string wantedGrade = UpperAscii(grade);
  const auto found = std::find_if(recipes.begin(), recipes.end(), [&](const TRecipe& recipe) {
    return UpperAscii(recipe.Grade) == wantedGrade && ShownName(recipe.Name) == shownName;
  });
  if (found == recipes.end()) return std::nullopt;
  return static_cast<std::size_t>(found - recipes.begin());
}

// Why a line gives no price; empty when it gives one.
std::string RefusalOf(const PastedLine& line, std::optional<std::size_t> recipe,
                      const PriceEditRefusal& editable) {
  if (!line.Complete) return "нет названия, Grade и цены"_cp1251;
  if (!recipe) return "рецепт не найден"_cp1251;
  if (std::string refusal = editable(*recipe); !refusal.empty()) return refusal;
  if (!ReadPastedPrice(line.PriceText)) {
    return "цена не целое число от 0 до "_cp1251 + IntToStr(kFieldMaximum);
  }
  return {};
}

// The first lines, one a line, and a count of the rest.
std::string ListedLines(const std::vector<std::string>& lines) {
  const std::size_t listed = std::min(lines.size(), kListedPasteLines);
  std::string text;
  for (std::size_t line = 0; line < listed; ++line) text += (line > 0 ? "\n" : "") + lines[line];
  if (listed < lines.size()) text += "\n" + MoreLinesText(lines.size() - listed);
  return text;
}

}  // namespace

PastedPrices ReadPastedPrices(std::string_view text, const PasteTitles& titles,
                              const std::vector<TRecipe>& recipes,
                              const PriceEditRefusal& editable) {
  PastedPrices pasted;
  for (const PastedLine& line : ReadPastedLines(text, titles)) {
    const std::optional<std::size_t> recipe =
        line.Complete ? FindRecipe(recipes, line.Name, line.Grade) : std::nullopt;
    const std::string refusal = RefusalOf(line, recipe, editable);
    if (!refusal.empty()) {
      pasted.Refused.push_back("строка "_cp1251 + IntToStr(static_cast<std::int64_t>(line.Number)) +
                               " " + ShownLine(line.Text) + ": " + refusal);
      continue;
    }
    pasted.Prices.push_back({*recipe, *ReadPastedPrice(line.PriceText)});
  }
  return pasted;
}

std::string PriceElementRefusal(bool elementExists, const std::string& elementPath) {
  if (elementExists) return {};
  return "в config.xml нет элемента "_cp1251 + elementPath;
}

std::string PasteOutcomeText(const PasteOutcome& outcome) {
  std::string text = outcome.Taken > 0 ? "Взято цен: "_cp1251 + IntToStr(outcome.Taken) + "."
                                       : "Ни одной цены не взято, ничего не изменено."_cp1251;
  if (outcome.Taken == 0 && outcome.Refused.empty()) {
    return text + "\n\nВ буфере обмена нет строк с названием рецепта, Grade и ценой."_cp1251;
  }
  if (outcome.Refused.empty()) return text;
  return text + "\n\nНе взяты строки ("_cp1251 +
         IntToStr(static_cast<std::int64_t>(outcome.Refused.size())) + "):\n" +
         ListedLines(outcome.Refused);
}

std::string RecipeTitle(const TRecipe& recipe) {
  return ShownName(recipe.Name) + " " + UpperAscii(recipe.Grade);
}

std::string MoreLinesText(std::size_t unlisted) {
  return "… и ещё "_cp1251 + IntToStr(static_cast<std::int64_t>(unlisted));
}

}  // namespace tessaly
