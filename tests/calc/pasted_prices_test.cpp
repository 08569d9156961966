// The rules of a paste of prices, without a window: which recipe a line names, why a line is
// refused, and what the user is told.
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "calc/pasted_prices.h"

namespace tessaly::test {
namespace {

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
  EXPECT_EQ(pasted.Refused,
            (std::vector<std::string>{
                "строка 2 \"nothing\": нет названия, Grade и цены"_cp1251,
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
  const PastedPrices pasted =
      ReadPastedPrices(std::string(5'000'000, 'x'), kTitles, {}, [](std::size_t) { return ""; });
  EXPECT_EQ(pasted.Refused, (std::vector<std::string>{"строка 1 \""_cp1251 + std::string(80, 'x') +
                                                      "…\": нет названия, Grade и цены"_cp1251}));
}

TEST(PastedPrices, TheOutcomeCountsWhatWasTakenAndListsTheFirstRefusals) {
  EXPECT_EQ(PasteOutcomeText({2, {}}), "Взято цен: 2."_cp1251);
  EXPECT_EQ(PasteOutcomeText({0, {}}),
            "Ни одной цены не взято, ничего не изменено.\n\nВ буфере обмена нет строк с "
            "названием рецепта, Grade и ценой."_cp1251);
  std::vector<std::string> refused;
  for (int line = 1; line <= 17; ++line) refused.push_back("r" + std::to_string(line));
  const std::string text = PasteOutcomeText({1, refused});
  EXPECT_TRUE(text.starts_with("Взято цен: 1.\n\nНе взяты строки (17):\nr1\nr2\n"_cp1251)) << text;
  EXPECT_TRUE(text.ends_with("\nr15\n… и ещё 2"_cp1251)) << text;
}

}  // namespace
}  // namespace tessaly::test
