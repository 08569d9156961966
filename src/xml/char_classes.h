// The classes of the bytes that the reader stops at, looked up in one table: the reader walks
// a file's bytes once, and a look-up decides at each byte whether anything happens there.
#pragma once

#include <array>
#include <cstdint>

namespace tessaly::char_class {

// A text run ends at a less-than sign; a special character makes escaping change it; a CR or
// LF may be a line end to make CR LF; a NUL ends a loaded file.
inline constexpr std::uint8_t kInRun = 1;
// An opening tag ends at a greater-than sign; its name and attribute split at a blank, an
// equals sign or a double quote; any other code below 33 (a line end, a tab, the NUL that ends
// a loaded file) sends the tag to the general splitting.
inline constexpr std::uint8_t kInTag = 2;
// A closing tag or a declaration ends at a greater-than sign, or the input at a NUL.
inline constexpr std::uint8_t kInSkippedTag = 4;

constexpr std::array<std::uint8_t, 256> MakeTable() {
  std::array<std::uint8_t, 256> table{};
  for (unsigned char c : {'<', '&', '>', '\'', '"', '\r', '\n', '\0'}) table[c] |= kInRun;
  for (int c = 0; c <= 32; ++c) table[c] |= kInTag;
  for (unsigned char c : {'>', '"', '='}) table[c] |= kInTag;
  for (unsigned char c : {'>', '\0'}) table[c] |= kInSkippedTag;
  return table;
}

inline constexpr std::array<std::uint8_t, 256> kTable = MakeTable();

inline std::uint8_t Of(char c) {
  return kTable[static_cast<unsigned char>(c)];
}

// The first byte at or after p of the class, four bytes to a turn of the loop. The bytes must
// hold one before their end (a NUL belongs to every class): no byte after it is read.
template <std::uint8_t kClass>
const char* NextOf(const char* p) {
  for (;; p += 4) {
    if (Of(p[0]) & kClass) return p;
    if (Of(p[1]) & kClass) return p + 1;
    if (Of(p[2]) & kClass) return p + 2;
    if (Of(p[3]) & kClass) return p + 3;
  }
}

}  // namespace tessaly::char_class
