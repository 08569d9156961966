// Whole numbers as text, by the rules every data file and numeric field of Tessaly follows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// Converts a text to a signed 32-bit integer: leading blanks (code 32 only), an optional sign,
// then decimal digits within the 32-bit range, or a hexadecimal number after "$", "x", "X",
// "0x" or "0X" of at most eight digits taken as a 32-bit pattern. Nothing may follow.
// Any other text throws ConversionError.
std::int32_t StrToInt(std::string_view text);

// Decimal digits with a leading "-" for negative numbers.
std::string IntToStr(std::int64_t value);

}  // namespace tessaly
