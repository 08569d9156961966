// The reading of pasted prices, without a window: which lines give which fields, and which
// price texts the price field's rules take.
#include <gtest/gtest.h>

#include "calc/price_paste.h"

namespace tessaly::test {
namespace {

const PasteTitles kTitles{"Recipe", "Grade", "Price"};

struct Fields {
  std::size_t number;
  bool complete;
  std::string name, grade, price;
  bool operator==(const Fields&) const = default;
};

std::vector<Fields> ReadWith(const PasteTitles& titles, std::string_view text) {
  std::vector<Fields> fields;
  for (const PastedLine& line : ReadPastedLines(text, titles))
    fields.push_back({line.Number, line.Complete, line.Name, line.Grade, line.PriceText});
  return fields;
}

std::vector<Fields> Read(std::string_view text) {
  return ReadWith(kTitles, text);
}

TEST(PricePaste, TitlesPlaceTheFieldsAndWithoutThemTheyAreNameGradePrice) {
  EXPECT_EQ(Read("Grade\tCost\tPrice\tRecipe\r\nD\t5,3\t7\tSoulshot\r\n\r\nC\t1\t\"15\"\tA B\r\n"),
            (std::vector<Fields>{{2, true, "Soulshot", "D", "7"}, {4, true, "A B", "C", "15"}}));
  EXPECT_EQ(Read("Soulshot\tD\t7\nShort\tD\n  \n"),
            (std::vector<Fields>{{1, true, "Soulshot", "D", "7"}, {2, false, "", "", ""}}));
  // Without a tab the separator is ';'; a line of titles missing one of them is a line of data.
  EXPECT_EQ(
      Read("Recipe;Grade;Cost\n Soulshot ; d ; 7 \n"),
      (std::vector<Fields>{{1, true, "Recipe", "Grade", "Cost"}, {2, true, "Soulshot", "d", "7"}}));
  // A title may be written short, by its first words, but not by part of a word.
  const PasteTitles longTitles{"Recipe", "Grade", "Price 1, a."};
  EXPECT_EQ(ReadWith(longTitles, "Recipe\tGrade\tPrice\nSoulshot\tD\t7\n"),
            (std::vector<Fields>{{2, true, "Soulshot", "D", "7"}}));
  EXPECT_EQ(ReadWith(longTitles, "Recipe;Grade;Pri\n"),
            (std::vector<Fields>{{1, true, "Recipe", "Grade", "Pri"}}));
  // A line too short for the titled places is incomplete.
  EXPECT_EQ(Read("Price\tGrade\tRecipe\n7\tD\n"), (std::vector<Fields>{{2, false, "", "", ""}}));
  // A line that its separator does not cut into enough fields is read by its words.
  EXPECT_EQ(Read("Blessed  Soulshot S 9\nSoulshot\tD 8\nRecipe Grade Price\nOne two\n"),
            (std::vector<Fields>{{1, true, "Blessed  Soulshot", "S", "9"},
                                 {2, true, "Soulshot", "D", "8"},
                                 {3, true, "Recipe", "Grade", "Price"},
                                 {4, false, "", "", ""}}));
  // Titles apart by blanks are titles.
  EXPECT_EQ(ReadWith(longTitles, "Recipe Grade Price\nSoulshot D 7\n"),
            (std::vector<Fields>{{2, true, "Soulshot", "D", "7"}}));
  EXPECT_TRUE(Read("").empty());
  EXPECT_TRUE(Read("\n\r\n").empty());
}

TEST(PricePaste, APriceIsAWholeNumberWithinTheFieldsRange) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"0", 0},         {"7", 7},   {"1000000", 1000000}, {"0000012", 12}, {"1000001", {}},
      {"99999999", {}}, {"-1", {}}, {"+1", {}},           {"7,5", {}},     {"7.0", {}},
      {"1 000", {}},    {"", {}},   {"abc", {}},          {"12a", {}},
  };
  for (const auto& [text, price] : cases) EXPECT_EQ(ReadPastedPrice(text), price) << text;
}

}  // namespace
}  // namespace tessaly::test
