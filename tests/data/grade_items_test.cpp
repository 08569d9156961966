// The items offered for a recipe's grade.
#include <gtest/gtest.h>

#include "data/catalogue.h"

namespace tessaly {
namespace {

// Names each item after its position, "item 0", "item 1" and so on, so that an expected list can
// tell items of equal grade apart. The size is read before the push, hence the count from 0.
std::vector<TItem> ItemsOfGrades(const std::vector<std::string>& grades) {
  std::vector<TItem> items;
  for (const std::string& grade : grades) {
    items.push_back({"item " + std::to_string(items.size()), grade, 1, 1});
  }
  return items;
}

std::vector<std::string> NamesOf(const std::vector<const TItem*>& selected) {
  std::vector<std::string> names;
  for (const TItem* item : selected) names.push_back(item->Name);
  return names;
}

struct GradeCase {
  std::vector<std::string> itemGrades;
  std::string recipeGrade;
  std::vector<std::string> selected;
};

TEST(GradeItemsOf, ExactBytesInCatalogueOrder) {
  const GradeCase cases[] = {
      {{"D", "d", "D"}, "D", {"item 0", "item 2"}},
      {{"D", "C", "B"}, "S", {}},
      {{"D", "", "C", ""}, "", {"item 1", "item 3"}},  // a recipe without grade
      {{"D ", " D", "D"}, "D", {"item 2"}},            // no trimming
      {{}, "D", {}},
  };
  for (const GradeCase& c : cases) {
    const std::vector<TItem> items = ItemsOfGrades(c.itemGrades);
    EXPECT_EQ(NamesOf(GradeItemsOf(items, c.recipeGrade)), c.selected) << c.recipeGrade;
  }
}

// Compares addresses: a copy with equal fields would not pass. The pointers stay good only while
// the catalogue's vector lives and does not reallocate.
TEST(GradeItemsOf, RefersToTheCatalogueRecords) {
  const std::vector<TItem> items = ItemsOfGrades({"C", "D"});
  const std::vector<const TItem*> selected = GradeItemsOf(items, "D");
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], &items[1]);
}

// A catalogue longer than a 16-bit count: every item is scanned, none twice.
TEST(GradeItemsOf, ServesCataloguesBeyond65536Items) {
  // The last index is 65545. A 16-bit counter would wrap to 0 after 65535 and meet item 0 again,
  // so the marks stand at both ends and on either side of the wrap.
  std::vector<TItem> items(65536 + 10, TItem{"", "C", 1, 1});
  items[0].Grade = "D";
  items[65535].Grade = "D";
  items[65536].Grade = "D";
  items.back().Grade = "D";
  const std::vector<const TItem*> selected = GradeItemsOf(items, "D");
  // The four marks are 0, 65535, 65536 and 65545, in that order.
  ASSERT_EQ(selected.size(), 4u);
  EXPECT_EQ(selected[2], &items[65536]);
  EXPECT_EQ(selected[3], &items.back());
}

}  // namespace
}  // namespace tessaly
