#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "calc/extended_arithmetic.h"

namespace tessaly {
namespace {

constexpr int kSignificantDigits = 15;

struct DecimalDigits {
  bool negative = false;
  std::string digits;  // significant digits, no trailing zeros
  int exponent = 0;    // power of ten of the first digit
};

// Formatted by to_chars, which ignores the C locale that a windowing library may have set.
DecimalDigits SignificantDigits(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  std::string_view text(buffer, end - buffer);  // "-1.66666666666667e+00"
  DecimalDigits result;
  result.negative = text.starts_with('-');
  if (result.negative) text.remove_prefix(1);
  const auto exponentMark = text.find('e');
  for (char c : text.substr(0, exponentMark)) {
    if (c != '.') result.digits += c;
  }
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  result.exponent = std::stoi(std::string(text.substr(exponentMark + 1)));
  return result;
}

// General notation without an exponent at any size: large batches can pass 10^15.
std::string PlainDecimal(double value, char decimalSeparator) {
  const DecimalDigits number = SignificantDigits(value);
  std::string integerPart = "0";
  std::string fraction;
  if (number.exponent >= 0) {
    const std::size_t integerDigits = number.exponent + 1;
    integerPart = number.digits.substr(0, integerDigits);
    integerPart.append(integerDigits - integerPart.size(), '0');
    if (number.digits.size() > integerDigits) fraction = number.digits.substr(integerDigits);
  } else {
    fraction = std::string(-number.exponent - 1, '0') + number.digits;
  }
  std::string text = number.negative ? "-" : "";
  text += integerPart;
  if (!fraction.empty()) text += decimalSeparator + fraction;
  return text;
}

}  // namespace

// The hundredth used is the double nearest 0.01, a little more than 1/100: a double exactly
// halfway between two hundredths (0.375) rounds toward zero, one just beyond (12.345) away from
// it. The quotient needs the extended format; in doubles 0.375 would give 0.38.
std::string FormatReportNumber(double value, char decimalSeparator) {
  const Extended hundredth = static_cast<Extended>(0.01);
  const Extended hundredths = RoundHalfEven(static_cast<Extended>(value) / hundredth);
  const double rounded = static_cast<double>(hundredths * hundredth);
  if (rounded == 0) return "0";  // also for -0.004, which must not read "-0"
  // No figure of the report gets here; the texts are those of the platform's number format.
  if (std::isnan(rounded)) return "NAN";
  if (std::isinf(rounded)) return rounded > 0 ? "INF" : "-INF";
  return PlainDecimal(rounded, decimalSeparator);
}

}  // namespace tessaly
