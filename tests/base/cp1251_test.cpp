/*
 * Checks the conversion between Windows-1251 and UTF-8 both ways: against the system's own
 * converter, by round trips, and by literals for bytes and characters that have no counterpart.
 */
#include <gtest/gtest.h>
#include <string>

#include "base/cp1251.h"
#include "system_cp1251.h"

namespace tessaly {
namespace {

using test::SystemCp1251ToUtf8;
using test::SystemUtf8ToCp1251;

TEST(Cp1251, EveryDefinedByteMatchesTheSystemsConverter) {
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == 0x98) continue;  // left undefined by the code page
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(Cp1251ToUtf8(one), SystemCp1251ToUtf8(one)) << "byte " << byte;
  }
}

TEST(Cp1251, UndefinedByteKeepsItsValue) {
  // C2 98 is the UTF-8 form of U+0098: the byte becomes the character of the same number.
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xC2\x98");
  EXPECT_EQ(Utf8ToCp1251("\xC2\x98"), "\x98");
}

TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Byte 0 is among them, so neither conversion may stop at a NUL.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, RussianTextRoundTripsThroughUtf8) {
  const std::string utf8 = "Выход: цена 1000 — «Ёж» №5 €, ёмкость ЁЖЙЩЪЭЯ";
  const std::string bytes = Utf8ToCp1251(utf8);
  EXPECT_EQ(bytes, SystemUtf8ToCp1251(utf8));
  EXPECT_EQ(Cp1251ToUtf8(bytes), utf8);
  EXPECT_EQ("Выход"_cp1251, "\xC2\xFB\xF5\xEE\xE4");
}

TEST(Cp1251, UnknownOrMalformedCharactersBecomeQuestionMarks) {
  // One question mark stands for a whole character, not for each of its three bytes.
  EXPECT_EQ(Utf8ToCp1251("a中b ₽"), "a?b ?");
  // The literal is split because "\xFFb" would be read as one hex escape.
  EXPECT_EQ(Utf8ToCp1251("a\xFF"
                         "b"),
            "a?b");
  EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");  // sequence cut short
}

}  // namespace
}  // namespace tessaly
