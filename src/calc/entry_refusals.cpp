/*
 * Builds the refusals in layers: NumberProblemText has ReadWholeNumber name the problem,
 * WholeNumberProblemWords puts it in words, and UntakenNumberText adds the number kept. The fee's
 * refusal stands apart and takes both its figures from MarketFeePercentText.
 */
#include "calc/entry_refusals.h"

#include "base/cp1251.h"
#include "base/int_text.h"

namespace tessaly {
namespace {

// As much of a text as the user recognises it by.
constexpr std::size_t kQuotedCharacters = 20;

std::string Quoted(std::string_view text) {
  return "«"_cp1251 + QuotedBeginning(text) + "»"_cp1251;
}

}  // namespace

std::string QuotedBeginning(std::string_view text) {
  // The cut counts bytes, which are characters in Windows-1251. A text of 25 gives its first 20
  // and the ellipsis; one of 20 or fewer, even an empty one, is taken whole.
  std::string quoted(text.substr(0, kQuotedCharacters));
  if (text.size() > kQuotedCharacters) quoted += "…"_cp1251;
  return quoted;
}

std::string WholeNumberProblemWords(WholeNumberProblem problem, std::int64_t maximum) {
  switch (problem) {
    case WholeNumberProblem::None:
      return {};
    case WholeNumberProblem::Empty:
      return "введите число."_cp1251;
    case WholeNumberProblem::Negative:
      return "число не может быть отрицательным."_cp1251;
    case WholeNumberProblem::TooLarge:
      return "не больше "_cp1251 + IntToStr(maximum) + ".";
    // Leaves the switch for the return below it, so a value outside the enumeration also gets
    // words instead of running off the end of the function.
    case WholeNumberProblem::NotANumber:
      break;
  }
  return " — не целое число."_cp1251;
}

std::string NumberProblemText(std::string_view text, std::int32_t maximum) {
  const WholeNumberProblem problem = ReadWholeNumber(text, maximum).Problem;
  const std::string words = WholeNumberProblemWords(problem, maximum);
  // Only these words begin with a dash and need the quoted text before them; the others stand
  // alone.
  return problem == WholeNumberProblem::NotANumber ? Quoted(text) + words : words;
}

std::string UntakenNumberText(std::string_view text, std::int32_t maximum, std::int32_t kept) {
  // Expects a text that was not taken: for a valid number the problem is empty and only the kept
  // number would be told.
  return NumberProblemText(text, maximum) + " Остаётся "_cp1251 + IntToStr(kept) + ".";
}

std::string RefusedFeeText(MarketFee kept, char decimalSeparator) {
  const MarketFee most = MarketFee::FromHundredths(MarketFee::kMaximum);
  return "Комиссия рынка — от 0 до "_cp1251 + MarketFeePercentText(most, decimalSeparator) +
         ", не больше двух знаков в дробной части: ввод не принят, комиссия "_cp1251 +
         MarketFeePercentText(kept, decimalSeparator) + ".";
}

}  // namespace tessaly
