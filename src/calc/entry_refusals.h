// Why a field of the added windows did not take what the user typed or pasted, in one sentence of
// the user's words, for the window's status line: the field itself keeps the number (or the fee)
// it holds, so the sentence says which one stays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/market_fee.h"
#include "calc/whole_number_text.h"

namespace tessaly {

// A text as far as a refusal quotes it: its first characters and "…" for the rest, since a page
// pasted by mistake is quoted only so far as the user recognises it.
std::string QuotedBeginning(std::string_view text);

// The words for what ReadWholeNumber found: "введите число.", "число не может быть
// отрицательным.", "не больше 1000000."; for a text that is no number, the words that follow the
// text quoted: " — не целое число."; empty for a number.
std::string WholeNumberProblemWords(WholeNumberProblem problem, std::int64_t maximum);

// What keeps a text from being a whole number from 0 to `maximum`: "введите число.", "число не
// может быть отрицательным.", "не больше 1000000.", "«abc» — не целое число."; empty for such a
// number. A long text is quoted by its beginning.
std::string NumberProblemText(std::string_view text, std::int32_t maximum);

// The problem of a numeric field's text and the number the field keeps: "не больше 1000000.
// Остаётся 7."
std::string UntakenNumberText(std::string_view text, std::int32_t maximum, std::int32_t kept);

// A keystroke or a paste that would make no fee, refused: what a fee may be, and the fee kept.
std::string RefusedFeeText(MarketFee kept, char decimalSeparator);

}  // namespace tessaly
