#include <gtest/gtest.h>

#include <random>

#include "xml/xml_text.h"

namespace tessaly {
namespace {

TEST(TextRoutines, FindFromCountsFromOne) {
  struct Case {
    std::string_view search, text;
    std::size_t position, found;
  };
  const Case cases[] = {
      {"b", "abcb", 1, 2}, {"b", "abcb", 2, 2},  {"b", "abcb", 3, 4},
      {"b", "abcb", 5, 0}, {"cb", "abcb", 3, 3}, {"cb", "abcb", 4, 0},  // longer than what remains
      {"B", "abcb", 1, 0}, {"x", "", 1, 0},      {"ab", "ab", 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindFrom(c.search, c.text, c.position), c.found)
        << c.search << " in " << c.text << " from " << c.position;
  }
}

TEST(TextRoutines, ReplaceAllNeverSearchesWhatItInserted) {
  std::string text = "a&b&&";
  ReplaceAll(text, "&", "&amp;");
  EXPECT_EQ(text, "a&amp;b&amp;&amp;");

  text = "xAxax";
  ReplaceAll(text, "x", "");
  EXPECT_EQ(text, "Aa");

  text = "aaa";
  ReplaceAll(text, "aa", "b");  // left to right, without overlaps
  EXPECT_EQ(text, "ba");

  text = "Case";
  ReplaceAll(text, "case", "x");
  EXPECT_EQ(text, "Case");
}

// The escaping as the five replacements in turn; the program's one-pass forms must agree.
std::string EscapedInTurn(std::string text) {
  ReplaceAll(text, "&", "&amp;");
  ReplaceAll(text, "<", "&lt;");
  ReplaceAll(text, ">", "&gt;");
  ReplaceAll(text, "'", "&apos;");
  ReplaceAll(text, "\"", "&quot;");
  return text;
}

std::string UnescapedInTurn(std::string text) {
  ReplaceAll(text, "&lt;", "<");
  ReplaceAll(text, "&gt;", ">");
  ReplaceAll(text, "&apos;", "'");
  ReplaceAll(text, "&quot;", "\"");
  ReplaceAll(text, "&amp;", "&");
  return text;
}

TEST(TextRoutines, EscapingMatchesTheReplacementsInTurn) {
  // Texts full of entity fragments, so that references meet, nest and break off.
  const std::string_view pieces[] = {"&",     "<",     ">",     "'",    "\"", "amp;", "lt;", "gt;",
                                     "apos;", "quot;", "&amp;", "&lt;", "a",  ";",    "\xE0"};
  std::mt19937 random(20240612);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 8);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(EscapeText(text), EscapedInTurn(text)) << text;
    ASSERT_EQ(UnescapeText(text), UnescapedInTurn(text)) << text;
    ASSERT_EQ(UnescapeText(EscapeText(text)), text) << text;
  }
}

TEST(TextRoutines, TrimRemovesControlCodesAndBlanksOnly) {
  EXPECT_EQ(Trim(std::string_view("\0\t\r\n a b \x1f ", 11)), "a b");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space of Windows-1251 is kept
  EXPECT_EQ(Trim("\xC0\xE0"), "\xC0\xE0");    // so are Cyrillic letters
  EXPECT_EQ(Trim("   "), "");
}

}  // namespace
}  // namespace tessaly
