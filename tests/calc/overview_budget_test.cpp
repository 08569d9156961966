// The overview's budget field as the engine reads it, and the sentence that tells the best a sum
// makes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "calc/overview_rows.h"

namespace tessaly::test {
namespace {

TEST(OverviewBudget, TheFieldTakesWholeSumsInGroupsAndSaysWhatElseIsWrong) {
  const std::string notANumber = " не число: напишите её цифрами, в а., например 500000.";
  const struct {
    const char* typed;  // Windows-1251
    std::optional<std::int64_t> budget;
    std::string problem;           // UTF-8, after the quoted text
    const char* quoted = nullptr;  // when not the whole text
  } cases[] = {
      {"", std::nullopt, ""},
      {"   ", std::nullopt, ""},
      {"500000", 500000, ""},
      {" 500 000 ", 500000, ""},
      {"500\xA0"
       "000",
       500000, ""},  // grouped by a no-break space, as the plan writes sums
      {"0", 0, ""},
      {"9223372036854775807", 9223372036854775807, ""},
      {"9223372036854775808", std::nullopt, " больше, чем план может посчитать."},
      {"500k", std::nullopt, notANumber},
      {"-5", std::nullopt, notANumber},
      {"5,5", std::nullopt, notANumber},
      {"5  000", std::nullopt, notANumber},
      // A page pasted by mistake is quoted only by its beginning.
      {"123456789012345678901234567890", std::nullopt, " больше, чем план может посчитать.",
       "12345678901234567890\u2026"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.typed);
    const BudgetEntry entry = ReadBudgetEntry(each.typed);
    EXPECT_EQ(entry.Budget, each.budget);
    if (each.problem.empty()) {
      EXPECT_EQ(entry.Problem, "");
    } else {
      EXPECT_EQ(Cp1251ToUtf8(entry.Problem),
                "Сумма \"" + (each.quoted ? each.quoted : Cp1251ToUtf8(each.typed)) + "\"" +
                    each.problem);
    }
  }
}

TEST(OverviewBudget, TheBestRowIsToldWithItsCraftsInTheirForm) {
  std::vector<TRecipe> recipes(3);
  recipes[0].Name = "Soulshot";
  recipes[0].Grade = "D";
  recipes[1].Name = "Blessed_Spiritshot";
  recipes[1].Grade = "C";
  recipes[2].Name = "Spiritshot";
  recipes[2].Grade = "S";
  const auto row = [](std::size_t recipe, bool priced, std::int64_t crafts,
                      std::optional<double> profit) {
    OverviewRow made;
    made.Recipe = recipe;
    made.Priced = priced;
    made.Budget = OverviewBudget{crafts, profit, "", false};
    return made;
  };
  // The unpriced row's profit is no profit to rank by.
  const std::vector<OverviewRow> rows = {row(0, true, 21, 12.5), row(1, true, 1, 40.25),
                                         row(2, false, 3, 99)};
  EXPECT_EQ(
      Cp1251ToUtf8(BudgetBestText(500000, recipes, rows, false, ',')),
      "На 500\u00A0000а. больше всего прибыли даёт Blessed Spiritshot C: 40,25к. за 1 крафт.");
  EXPECT_EQ(Cp1251ToUtf8(BudgetBestText(1000, recipes, {row(0, true, 22, 1.5)}, false, ',')),
            "На 1000а. больше всего прибыли даёт Soulshot D: 1,5к. за 22 крафта.");
  EXPECT_EQ(Cp1251ToUtf8(BudgetBestText(100, recipes, {row(0, true, 0, std::nullopt)}, false, ',')),
            "На 100а. не выходит ни одного крафта рецептов с ценой продажи.");
  // A sum that makes more than the plan counts is no sum that makes nothing.
  OverviewRow past = row(0, true, 0, std::nullopt);
  past.Budget->Stopped = past.Budget->PastLimit = true;
  EXPECT_EQ(Cp1251ToUtf8(BudgetBestText(9223372036854775807, recipes,
                                        {past, row(1, true, 0, std::nullopt)}, false, ',')),
            "На 9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807а. вышло бы больше "
            "1\u00A0000\u00A0000 шт.: столько план не считает.");
}

}  // namespace
}  // namespace tessaly::test
