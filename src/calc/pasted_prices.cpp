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
  if (!line.Complete) {
    return "нет названия, Grade и цены (столбцы разделяются табуляцией, «;» или пробелами)"_cp1251;
  }
  if (!recipe) return "рецепт не найден"_cp1251;
  if (std::string refusal = editable(*recipe); !refusal.empty()) return refusal;
  if (!ReadPastedPrice(line.PriceText)) {
    return "цена не целое число от 0 до "_cp1251 + IntToStr(kFieldMaximum);
  }
  return {};
}

// The first lines, each after a line break, and a count of the rest.
std::string ListedLines(const std::vector<std::string>& lines) {
  const std::size_t listed = std::min(lines.size(), kListedPasteLines);
  std::string text;
  for (std::size_t line = 0; line < listed; ++line) text += "\n" + lines[line];
  if (listed < lines.size()) text += "\n" + MoreLinesText(lines.size() - listed);
  return text;
}

std::string Counted(const std::string& title, std::size_t count) {
  return title + " (" + IntToStr(static_cast<std::int64_t>(count)) + "):";
}

// Each change a piece of its own up to its arrow, so that the arrow can join them.
void AddChanges(const std::vector<PastedChange>& changes, std::vector<std::string>& pieces) {
  const std::size_t listed = std::min(changes.size(), kListedPasteLines);
  for (std::size_t at = 0; at < listed; ++at) {
    pieces.back() += "\n" + changes[at].Recipe + ": " + changes[at].Before;
    pieces.push_back(IntToStr(changes[at].After));
  }
  if (listed < changes.size()) pieces.back() += "\n" + MoreLinesText(changes.size() - listed);
}

std::string LineName(const PastedLine& line) {
  return IntToStr(static_cast<std::int64_t>(line.Number)) + " " + ShownLine(line.Text);
}

}  // namespace

PastedPrices ReadPastedPrices(std::string_view text, const PasteTitles& titles,
                              const std::vector<TRecipe>& recipes,
                              const PriceEditRefusal& editable) {
  PastedPrices pasted;
  const std::vector<PastedLine> lines = ReadPastedLines(text, titles);
  // Which line gave each price, by the price's place.
  std::vector<const PastedLine*> givenBy;
  for (const PastedLine& line : lines) {
    const std::optional<std::size_t> recipe =
        line.Complete ? FindRecipe(recipes, line.Name, line.Grade) : std::nullopt;
    const std::string refusal = RefusalOf(line, recipe, editable);
    if (!refusal.empty()) {
      pasted.Refused.push_back("строка "_cp1251 + LineName(line) + ": " + refusal);
      continue;
    }
    const std::int32_t price = *ReadPastedPrice(line.PriceText);
    const auto earlier =
        std::find_if(pasted.Prices.begin(), pasted.Prices.end(),
                     [&](const StoredPrice& kept) { return kept.Recipe == *recipe; });
    if (earlier == pasted.Prices.end()) {
      pasted.Prices.push_back({*recipe, price});
      givenBy.push_back(&line);
      continue;
    }
    // The last line for a recipe wins, as the last of two edits would.
    const auto place = static_cast<std::size_t>(earlier - pasted.Prices.begin());
    pasted.Replaced.push_back("строка "_cp1251 + LineName(line) + " заменила строку "_cp1251 +
                              LineName(*givenBy[place]));
    earlier->Price = price;
    givenBy[place] = &line;
  }
  return pasted;
}

std::string PriceElementRefusal(bool elementExists, const std::string& elementPath) {
  if (elementExists) return {};
  return "в config.xml нет элемента "_cp1251 + elementPath;
}

std::vector<std::string> PasteOutcomeText(const PasteOutcome& outcome) {
  std::vector<std::string> pieces{outcome.Taken > 0
                                      ? "Взято цен: "_cp1251 + IntToStr(outcome.Taken) + "."
                                      : "Ни одной цены не взято, ничего не изменено."_cp1251};
  if (outcome.Taken == 0 && outcome.Refused.empty()) {
    pieces.back() += "\n\nВ буфере обмена нет строк с названием рецепта, Grade и ценой."_cp1251;
    return pieces;
  }
  AddChanges(outcome.Changes, pieces);
  if (!outcome.Replaced.empty()) {
    pieces.back() +=
        "\n\n" +
        Counted("Рецепт в нескольких строках, взята последняя"_cp1251, outcome.Replaced.size()) +
        ListedLines(outcome.Replaced);
  }
  if (!outcome.Refused.empty()) {
    pieces.back() += "\n\n" + Counted("Не взяты строки"_cp1251, outcome.Refused.size()) +
                     ListedLines(outcome.Refused);
  }
  return pieces;
}

std::string RecipeTitle(const TRecipe& recipe) {
  return ShownName(recipe.Name) + " " + UpperAscii(recipe.Grade);
}

std::string MoreLinesText(std::size_t unlisted) {
  return "… и ещё "_cp1251 + IntToStr(static_cast<std::int64_t>(unlisted));
}

}  // namespace tessaly
