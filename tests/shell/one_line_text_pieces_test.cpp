// The pieces of a one-line text that the accessible fields and lists give by boundary.
#include "shell/accessibility/one_line_text_pieces.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

struct PieceCase {
  const char* text;
  QAccessible::TextBoundaryType boundary;
  PieceSide side;
  int offset;
  int start;
  int end;
};

// " ab  c": a space, a word, two spaces, a word; offset 6 is its end and -1 stands for it.
constexpr auto kWord = QAccessible::WordBoundary;
constexpr auto kChar = QAccessible::CharBoundary;
constexpr auto kLine = QAccessible::LineBoundary;
constexpr auto kBefore = PieceSide::Before;
constexpr auto kAt = PieceSide::At;
constexpr auto kAfter = PieceSide::After;
const PieceCase kCases[] = {
    {" ab  c", kWord, kAt, 0, 0, 1},
    {" ab  c", kWord, kAt, 2, 1, 3},
    {" ab  c", kWord, kAt, 4, 3, 5},
    {" ab  c", kWord, kAt, 6, 5, 6},
    {" ab  c", kWord, kAt, -1, 5, 6},
    {" ab  c", kWord, kAt, 7, -1, -1},
    {" ab  c", kWord, kAt, -2, -1, -1},
    {" ab  c", kWord, kBefore, 2, 0, 1},
    {" ab  c", kWord, kBefore, 0, -1, -1},
    {" ab  c", kWord, kBefore, 6, 3, 5},
    {" ab  c", kWord, kAfter, 2, 3, 5},
    {" ab  c", kWord, kAfter, 5, -1, -1},
    {" ab  c", kWord, kAfter, 6, -1, -1},
    {" ab  c", kWord, kAfter, 7, -1, -1},
    {"7", kWord, kAt, 1, 0, 1},
    // The end of the text has no character, and the one before it is the last.
    {" ab  c", kChar, kAt, 0, 0, 1},
    {" ab  c", kChar, kAt, 6, -1, -1},
    {" ab  c", kChar, kBefore, 6, 5, 6},
    {" ab  c", kChar, kBefore, 0, -1, -1},
    {" ab  c", kChar, kAfter, 0, 1, 2},
    {" ab  c", kChar, kAfter, 5, -1, -1},
    // One line, one sentence, one paragraph: the whole text from every offset, nothing around.
    {" ab  c", kLine, kAt, 0, 0, 6},
    {" ab  c", kLine, kAt, 6, 0, 6},
    {" ab  c", kLine, kAt, -1, 0, 6},
    {" ab  c", kLine, kAt, 7, -1, -1},
    {" ab  c", kLine, kBefore, 6, -1, -1},
    {" ab  c", kLine, kAfter, 0, -1, -1},
    {" ab  c", QAccessible::SentenceBoundary, kAt, 6, 0, 6},
    {" ab  c", QAccessible::SentenceBoundary, kBefore, 6, -1, -1},
    {" ab  c", QAccessible::ParagraphBoundary, kAt, 3, 0, 6},
    {" ab  c", QAccessible::NoBoundary, kAt, 6, 0, 6},
    {" ab  c", QAccessible::NoBoundary, kAfter, 0, -1, -1},
    {"", kWord, kAt, 0, -1, -1},
    {"", kLine, kAt, -1, 0, 0},
    {"", kLine, kAt, 0, 0, 0},
    {"", kLine, kBefore, 0, -1, -1},
    {"", kLine, kAt, 1, -1, -1},
    {"", kChar, kBefore, 0, -1, -1},
};

TEST(OneLineTextPieces, FindEachPieceByQtsConventions) {
  for (const PieceCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" boundary " << c.boundary << " side "
                                    << static_cast<int>(c.side) << " offset " << c.offset);
    const TextPiece piece =
        OneLineTextPiece(QString::fromLatin1(c.text), c.boundary, c.offset, c.side);
    EXPECT_EQ(piece.start, c.start);
    EXPECT_EQ(piece.end, c.end);
  }
}

}  // namespace
}  // namespace tessaly::test
