// The rules of a paste of prices, without a window: which recipe a line names, why a line is
// refused, and what the user is told.
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "calc/pasted_prices.h"

namespace tessaly::test {
namespace {

// Pasted text goes through ReadPastedPrices with the column titles, a recipe list and a callback
// that can refuse a recipe, and the tests compare the accepted prices, the refusals and the
// replacements it returns. Accepted prices name their recipe by its index in that list.
// PasteOutcomeText is tested apart from the parser, on outcomes built by hand. Messages are
// compared whole or by long fragments, so a change of wording, quoting or line numbering fails
// here.
const PasteTitles kTitles{"Recipe", "Grade", "Price"};

TRecipe Recipe(const char* name, const char* grade) {
  TRecipe recipe;
  recipe.Name = name;
  recipe.Grade = grade;
  return recipe;
}

TEST(PastedPrices, EachLineNamesTheFirstRecipeOfItsShownNameAndGradeOrIsRefusedWithItsReason) {
  // Two recipes share a name and grade; the underscore of a name is shown as a space.
  const std::vector<TRecipe> recipes = {Recipe("Soul_shot", "d"), Recipe("Locked", "C"),
                                        Recipe("Soul_shot", "D"), Recipe("Spirit", "c")};
  const PriceEditRefusal editable = [](std::size_t recipe) {
    return recipe == 1 ? std::string("locked") : std::string();
  };
  const PastedPrices pasted = ReadPastedPrices(
      "Soul shot\tD\t12\nnothing\nLocked\tc\t5\nNone\tD\t5\n"
      "Spirit\tC\t1000001\nSpirit\tC\t1000000\nSoul_shot\td\t3",
      kTitles, recipes, editable);
  ASSERT_EQ(pasted.Prices.size(), 2u);
  EXPECT_EQ(pasted.Prices[0].Recipe, 0u);
  EXPECT_EQ(pasted.Prices[0].Price, 12);
  EXPECT_EQ(pasted.Prices[1].Recipe, 3u);
  EXPECT_EQ(pasted.Prices[1].Price, 1000000);
  // Refusals keep the order of the paste and count its lines from 1, accepted ones included; tabs
  // are quoted as spaces.
  EXPECT_EQ(pasted.Refused,
            (std::vector<std::string>{
                "строка 2 \"nothing\": нет названия, Grade и цены (столбцы разделяются "
                "табуляцией, «;» или пробелами)"_cp1251,
                "строка 3 \"Locked c 5\": locked"_cp1251,
                "строка 4 \"None D 5\": рецепт не найден"_cp1251,
                "строка 5 \"Spirit C 1000001\": цена не целое число от 0 до 1000000"_cp1251,
                "строка 7 \"Soul_shot d 3\": рецепт не найден"_cp1251}));
}

TEST(PastedPrices, OnlyARecipeWithoutAPriceElementTakesNone) {
  EXPECT_EQ(PriceElementRefusal(false, "prices/a/d"),
            "в config.xml нет элемента prices/a/d"_cp1251);
  EXPECT_EQ(PriceElementRefusal(true, "prices/a/d"), "");
}

TEST(PastedPrices, ALongRefusedLineIsQuotedByItsFirstCharacters) {
  // With no tab, semicolon or blank the text is a single field, so it is refused for missing
  // columns before any recipe matters. The quote keeps 80 characters and an ellipsis.
  const PastedPrices pasted =
      ReadPastedPrices(std::string(5'000'000, 'x'), kTitles, {}, [](std::size_t) { return ""; });
  EXPECT_EQ(pasted.Refused,
            (std::vector<std::string>{
                "строка 1 \""_cp1251 + std::string(80, 'x') +
                "…\": нет названия, Grade и цены (столбцы разделяются табуляцией, «;» или "
                "пробелами)"_cp1251}));
}

// The pieces of the text as the window joins them with its arrow.
std::string Joined(const PasteOutcome& outcome) {
  std::string text;
  for (const std::string& piece : PasteOutcomeText(outcome)) {
    // The arrow goes in only once some text exists, so a single piece comes out unchanged.
    text += (text.empty() ? "" : " -> ") + piece;
  }
  return text;
}

TEST(PastedPrices, TheOutcomeCountsWhatWasTakenAndListsTheFirstOfEachList) {
  EXPECT_EQ(Joined({2, {}, {}, {}}), "Взято цен: 2."_cp1251);
  EXPECT_EQ(Joined({0, {}, {}, {}}),
            "Ни одной цены не взято, ничего не изменено.\n\nВ буфере обмена нет строк с "
            "названием рецепта, Grade и ценой."_cp1251);
  std::vector<PastedChange> changes;
  std::vector<std::string> lines;
  // Seventeen entries are two more than a list shows, so both long lists end with a remainder of
  // 17 - 15 = 2, while the headings still count all 17.
  for (int line = 1; line <= 17; ++line) {
    changes.push_back({"R" + std::to_string(line), "1.5", line});
    lines.push_back("r" + std::to_string(line));
  }
  const std::string text = Joined({17, changes, {"x"}, lines});
  EXPECT_TRUE(text.starts_with("Взято цен: 17.\nR1: 1.5 -> 1\nR2: 1.5 -> 2\n"_cp1251)) << text;
  EXPECT_NE(text.find("\nR15: 1.5 -> 15\n… и ещё 2\n\nРецепт в нескольких строках, взята "
                      "последняя (1):\nx\n\nНе взяты строки (17):\nr1\nr2\n"_cp1251),
            std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with("\nr15\n… и ещё 2"_cp1251)) << text;
}

// The last line for a recipe wins, in the place of its first; the replaced line is named.
TEST(PastedPrices, ARecipePastedTwiceTakesItsLastLine) {
  const std::vector<TRecipe> recipes = {Recipe("Soulshot", "D"), Recipe("Spiritshot", "D")};
  const PastedPrices pasted =
      ReadPastedPrices("Soulshot D 9\nSpiritshot\tD\t20\nSoulshot d 11\nSoulshot D 12", kTitles,
                       recipes, [](std::size_t) { return ""; });
  ASSERT_EQ(pasted.Prices.size(), 2u);
  EXPECT_EQ(pasted.Prices[0].Recipe, 0u);
  EXPECT_EQ(pasted.Prices[0].Price, 12);
  EXPECT_EQ(pasted.Prices[1].Price, 20);
  // Each message names the line it directly displaced: 3 replaces 1, then 4 replaces 3, not 1
  // again.
  EXPECT_EQ(pasted.Replaced,
            (std::vector<std::string>{
                "строка 3 \"Soulshot d 11\" заменила строку 1 \"Soulshot D 9\""_cp1251,
                "строка 4 \"Soulshot D 12\" заменила строку 3 \"Soulshot d 11\""_cp1251}));
  // A replaced line is reported in its own list and does not count as refused.
  EXPECT_TRUE(pasted.Refused.empty());
}

}  // namespace
}  // namespace tessaly::test
