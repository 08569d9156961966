// The element names under which selling prices are kept.
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "data/product_prices.h"
#include "records/grades.h"

namespace tessaly {
namespace {

// Checks the two functions that turn names into element keys: the product key replaces the first
// space alone with an underscore, and both lower Latin capitals but leave Cyrillic letters as they
// are.
struct KeyCase {
  std::string name;
  std::string key;
};

TEST(ProductPriceKey, FirstSpaceOnlyThenLatinLowerCase) {
  const KeyCase cases[] = {
      {"Alpha Beta", "alpha_beta"},
      {"Alpha Beta Gamma", "alpha_beta gamma"},
      {"Alpha", "alpha"},
      {"Blessed Spiritshot", "blessed_spiritshot"},
      {" Lead", "_lead"},
      {"A  B", "a_ b"},
      {"", ""},
      {"Crystal", "crystal"},
      {"QZ-09_x", "qz-09_x"},
      // Cyrillic letters keep their case.
      {"Заряд Души"_cp1251, "Заряд_Души"_cp1251},
      {"ЯЁ ABC"_cp1251, "ЯЁ_abc"_cp1251},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(ProductPriceKey(c.name), c.key) << c.name;
}

TEST(GradeKey, LatinLowerCaseOnly) {
  EXPECT_EQ(GradeKey("D"), "d");
  EXPECT_EQ(GradeKey("s"), "s");
  EXPECT_EQ(GradeKey(""), "");
  // A grade key keeps its space, so this gives s 80, where the product key of the same text would
  // be s_80.
  EXPECT_EQ(GradeKey("S 80"), "s 80");
  EXPECT_EQ(GradeKey("Д"_cp1251), "Д"_cp1251);
}

}  // namespace
}  // namespace tessaly
