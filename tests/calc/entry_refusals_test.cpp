// The sentences the added windows' fields say about a text they do not take.
#include <gtest/gtest.h>

#include <string>

#include "base/cp1251.h"
#include "calc/entry_refusals.h"

namespace tessaly::test {
namespace {

// Checks the Russian sentences shown for refused entries: a table of typed texts runs through
// NumberProblemText with a maximum of 1000000, then two longer sentences are compared whole. An
// empty problem means the text is accepted. The functions return Windows-1251, so each result is
// converted to UTF-8 before comparing.
struct ProblemCase {
  std::string text;
  const char* problem;  // UTF-8
};

TEST(EntryRefusals, SayWhatKeepsATextFromBeingANumberInRange) {
  const ProblemCase cases[] = {
      {"", "введите число."},
      {"-1", "число не может быть отрицательным."},
      {"-30000000000000000000", "число не может быть отрицательным."},
      {"1000000", ""},
      {"0001000000", ""},  // leading zeros are no greater number
      {"1000001", "не больше 1000000."},
      {"3000000000", "не больше 1000000."},
      {std::string(5'000'000, '9'), "не больше 1000000."},
      {"-", "«-» — не целое число."},
      {"8-", "«8-» — не целое число."},
      {"abc", "«abc» — не целое число."},
      {std::string(5'000'000, 'x'), "«xxxxxxxxxxxxxxxxxxxx…» — не целое число."},
  };
  for (const ProblemCase& c : cases) {
    // The trace is cut to 30 characters because two cases hold five million.
    EXPECT_EQ(Cp1251ToUtf8(NumberProblemText(c.text, 1000000)), c.problem) << c.text.substr(0, 30);
  }
  // The untaken sentence is the range refusal followed by the value that stays, here 7.
  EXPECT_EQ(Cp1251ToUtf8(UntakenNumberText("3000000000", 1000000, 7)),
            "не больше 1000000. Остаётся 7.");
}

TEST(EntryRefusals, ARefusedFeeSaysWhatAFeeMayBeAndTheFeeKept) {
  // 550 hundredths read as 5,5 %: the trailing zero is dropped and the separator is the one passed
  // in.
  EXPECT_EQ(Cp1251ToUtf8(RefusedFeeText(MarketFee::FromHundredths(550), ',')),
            "Комиссия рынка — от 0 до 99,99 %, не больше двух знаков в дробной части: ввод не "
            "принят, комиссия 5,5 %.");
}

}  // namespace
}  // namespace tessaly::test
