// The item the plan first crystallises: the main window's, with its figures, where the main
// window shows a recipe of the same grade; else the grade's first with the catalogue's figures.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/entry_codes.h"
#include "calc/plan_opening.h"
#include "records/records.h"

namespace tessaly::test {
namespace {

TRecipe OfGrade(const char* grade) {
  TRecipe recipe;
  recipe.Name = "Soulshot";
  recipe.Grade = grade;
  return recipe;
}

TEST(PlanOpening, TheFirstItemIsTheMainWindowsOfTheSameGradeElseTheGradesFirst) {
  const std::vector<TRecipe> recipes = {OfGrade("D"), OfGrade("C")};
  const std::vector<TItem> items = {{"Dagger", "D", 30, 12}, {"Bow", "D", 50, 20}};
  const std::vector<const TItem*> gradeD = {&items[0], &items[1]};
  const std::vector<const TItem*> gradeC;
  CalcEntries main;
  main.ItemCrystals = 7;  // the main window's figures, whatever item it shows
  main.ItemPrice = 3;
  const struct {
    const char* name;
    std::size_t planned;  // the recipe the plan opens on
    const std::vector<const TItem*>& gradeItems;
    int mainRecipe;
    int mainItem;
    int entry;
    CrystallisedItem item;
  } cases[] = {
      {"the main window's item", 0, gradeD, 0, 1, 1, {"Bow", 7, 3}},
      {"the main window's item of none listed", 0, gradeD, 0, 2, 2, {"", 7, 3}},
      {"an entry past the box", 0, gradeD, 0, 3, 0, {"Dagger", 30, 12}},
      {"no entry in the main window", 0, gradeD, 0, -1, 0, {"Dagger", 30, 12}},
      {"the main window's recipe of another grade", 0, gradeD, 1, 1, 0, {"Dagger", 30, 12}},
      {"no recipe in the main window", 0, gradeD, kNoChoice, 1, 0, {"Dagger", 30, 12}},
      {"a recipe past the catalogue", 0, gradeD, 2, 1, 0, {"Dagger", 30, 12}},
      {"a grade of no items, the main window's", 1, gradeC, 1, 0, 0, {"", 7, 3}},
      {"a grade of no items, not the main window's", 1, gradeC, 0, 1, 0, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    main.RecipeIndex = each.mainRecipe;
    const PlanItemPick pick =
        FirstPlanItem(recipes[each.planned], each.gradeItems, recipes, main, each.mainItem);
    EXPECT_EQ(pick.Entry, each.entry);
    EXPECT_EQ(pick.Item.Name, each.item.Name);
    EXPECT_EQ(pick.Item.CrystalsPerItem, each.item.CrystalsPerItem);
    EXPECT_EQ(pick.Item.Price, each.item.Price);
  }
}

}  // namespace
}  // namespace tessaly::test
