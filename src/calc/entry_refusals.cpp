#include "calc/entry_refusals.h"

#include <algorithm>

#include "base/cp1251.h"
#include "base/int_text.h"

namespace tessaly {
namespace {

// A text pasted by mistake (a page of it) is quoted only so far as the user recognises it.
constexpr std::size_t kQuotedCharacters = 20;

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the digits stand for a number above `maximum`, however many there are.
bool Exceeds(std::string_view digits, std::int32_t maximum) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  const std::string most = IntToStr(maximum);
  if (digits.size() != most.size()) return digits.size() > most.size();
  return digits > std::string_view(most);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "«"_cp1251 + std::string(text.substr(0, kQuotedCharacters));
  if (text.size() > kQuotedCharacters) quoted += "…"_cp1251;
  return quoted + "»"_cp1251;
}

}  // namespace

std::string NumberProblemText(std::string_view text, std::int32_t maximum) {
  if (text.empty()) return "введите число."_cp1251;
  if (text.front() == '-' && AllDigits(text.substr(1))) {
    return "число не может быть отрицательным."_cp1251;
  }
  if (AllDigits(text))
    return Exceeds(text, maximum) ? "не больше "_cp1251 + IntToStr(maximum) + "." : "";
  return Quoted(text) + " — не целое число."_cp1251;
}

std::string UntakenNumberText(std::string_view text, std::int32_t maximum, std::int32_t kept) {
  return NumberProblemText(text, maximum) + " Остаётся "_cp1251 + IntToStr(kept) + ".";
}

std::string RefusedFeeText(MarketFee kept, char decimalSeparator) {
  const MarketFee most = MarketFee::FromHundredths(MarketFee::kMaximum);
  return "Комиссия рынка — от 0 до "_cp1251 + MarketFeePercentText(most, decimalSeparator) +
         ", не больше двух знаков в дробной части: ввод не принят, комиссия "_cp1251 +
         MarketFeePercentText(kept, decimalSeparator) + ".";
}

}  // namespace tessaly
