/*
 * Turns text into 32-bit integers and integers into text. StrToInt strips blanks, sign and prefix
 * in that order, gathers the digits in a 64-bit magnitude and applies the sign last. Its errors
 * quote the whole text as given, not the part left over.
 */
#include "int_text.h"

#include "failure.h"

namespace tessaly {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the hexadecimal prefix at the start of digits, or 0 when it is decimal.
std::size_t HexPrefixLength(std::string_view digits) {
  if (digits.starts_with('$') || digits.starts_with('x') || digits.starts_with('X')) return 1;
  if (digits.starts_with("0x") || digits.starts_with("0X")) return 2;
  return 0;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::string_view rest = text;
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  bool negative = false;
  if (rest.starts_with('-') || rest.starts_with('+')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  const std::size_t prefix = HexPrefixLength(rest);
  rest.remove_prefix(prefix);
  if (rest.empty()) throw ConversionError(text);

  std::uint64_t magnitude = 0;
  if (prefix > 0) {
    // Leading zeros count towards the eight, so "$000000001" fails although its value is 1.
    if (rest.size() > 8) throw ConversionError(text);
    for (char c : rest) {
      const int digit = HexDigit(c);
      if (digit < 0) throw ConversionError(text);
      magnitude = magnitude * 16 + digit;
    }
    // Eight hexadecimal digits are a 32-bit pattern: the highest bit set reads as negative.
    const auto pattern = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    // Negated as unsigned, where wrapping is defined: "-$FFFFFFFF" gives 1 and "-$80000000" stays
    // -2147483648.
    return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(pattern)) : pattern;
  }

  for (char c : rest) {
    if (c < '0' || c > '9') throw ConversionError(text);
    magnitude = magnitude * 10 + (c - '0');
    // Checked after each digit so that a long text cannot wrap the 64-bit magnitude. 2147483648
    // itself passes here because "-2147483648" is valid; without the minus the check after the
    // loop rejects it.
    if (magnitude > 2147483648ull) throw ConversionError(text);
  }
  if (!negative && magnitude > 2147483647ull) throw ConversionError(text);
  return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                  : static_cast<std::int32_t>(magnitude);
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace tessaly
