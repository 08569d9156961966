#include "shell/accessibility/one_line_text_pieces.h"

#include <vector>

namespace tessaly {
namespace {

std::vector<TextPiece> Characters(const QString& text) {
  std::vector<TextPiece> pieces;
  for (int at = 0; at < text.size(); ++at) pieces.push_back({at, at + 1});
  return pieces;
}

// Runs of non-space characters and runs of spaces, in turn.
std::vector<TextPiece> Words(const QString& text) {
  std::vector<TextPiece> pieces;
  for (int at = 0; at < text.size(); ++at) {
    const bool space = text.at(at).isSpace();
    if (at == 0 || space != text.at(at - 1).isSpace()) pieces.push_back({at, at});
    pieces.back().end = at + 1;
  }
  return pieces;
}

std::vector<TextPiece> Pieces(const QString& text, QAccessible::TextBoundaryType boundary) {
  switch (boundary) {
    case QAccessible::CharBoundary:
      return Characters(text);
    case QAccessible::WordBoundary:
      return Words(text);
    default:
      return {TextPiece{0, static_cast<int>(text.size())}};
  }
}

// The index of the piece that holds the character at `offset`; at the end of the text, the last
// piece, save for characters, where the end is past the last one.
int IndexAt(const std::vector<TextPiece>& pieces, QAccessible::TextBoundaryType boundary,
            int offset) {
  int index = 0;
  while (index < static_cast<int>(pieces.size()) && pieces[index].end <= offset) ++index;
  if (index == static_cast<int>(pieces.size()) && boundary != QAccessible::CharBoundary) --index;
  return index;
}

}  // namespace

TextPiece OneLineTextPiece(const QString& text, QAccessible::TextBoundaryType boundary, int offset,
                           PieceSide side) {
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) return {};
  const std::vector<TextPiece> pieces = Pieces(text, boundary);
  int index = IndexAt(pieces, boundary, offset);
  if (side == PieceSide::Before) --index;
  if (side == PieceSide::After) ++index;
  if (index < 0 || index >= static_cast<int>(pieces.size())) return {};
  return pieces[index];
}

}  // namespace tessaly
