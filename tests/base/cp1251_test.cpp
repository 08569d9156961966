/*
 * Checks the conversion between CP1251 and UTF-8 in both directions, against iconv where iconv
 * defines the answer and against literal bytes where it does not.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "base/cp1251.h"

namespace tessaly {
namespace {

// What glibc makes of the bytes, as the reference for the program's own table.
std::string IconvConvert(const char* to, const char* from, const std::string& text) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return "<no converter>";
  // iconv wants a pointer to non-const input, hence the copy.
  std::string input = text;
  // A UTF-8 character takes at most four bytes, so the output always has room.
  std::string output(text.size() * 4 + 4, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) return "<not convertible>";
  // iconv lowers outLeft by what it wrote; the rest is cut off.
  output.resize(output.size() - outLeft);
  return output;
}

TEST(Cp1251, EveryDefinedByteMatchesIconv) {
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == 0x98) continue;  // left undefined by the code page
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(Cp1251ToUtf8(one), IconvConvert("UTF-8", "CP1251", one)) << "byte " << byte;
  }
}

TEST(Cp1251, UndefinedByteKeepsItsValue) {
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xC2\x98");
  EXPECT_EQ(Utf8ToCp1251("\xC2\x98"), "\x98");
}

TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
  // Includes NUL and 0x98, which survives because it maps to U+0098 and back.
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, RussianTextRoundTripsThroughUtf8) {
  const std::string utf8 = "Выход: цена 1000 — «Ёж» №5 €, ёмкость ЁЖЙЩЪЭЯ";
  const std::string bytes = Utf8ToCp1251(utf8);
  EXPECT_EQ(bytes, IconvConvert("CP1251", "UTF-8", utf8));
  EXPECT_EQ(Cp1251ToUtf8(bytes), utf8);
  EXPECT_EQ("Выход"_cp1251, "\xC2\xFB\xF5\xEE\xE4");
}

TEST(Cp1251, UnknownOrMalformedCharactersBecomeQuestionMarks) {
  // One mark stands for a whole character, not for each of its bytes.
  EXPECT_EQ(Utf8ToCp1251("a中b ₽"), "a?b ?");
  // The literal is split because "\xFFb" would read the b as a third hex digit.
  EXPECT_EQ(Utf8ToCp1251("a\xFF"
                         "b"),
            "a?b");
  EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");  // sequence cut short
}

}  // namespace
}  // namespace tessaly
