// The pieces of a one-line text that an assistive tool asks for by boundary: a character, a word
// (a run of non-space characters, or of the spaces between), and the whole text as its one
// sentence, line and paragraph. Qt 6.4 finds words and sentences by a boundary finder that never
// returns when asked at the end of the text; these pieces are found in one pass and always end.
#pragma once

#include <QAccessible>
#include <QString>

namespace tessaly {

// Offsets into the text, half-open; both -1 when there is no such piece.
struct TextPiece {
  int start = -1;
  int end = -1;
};

enum class PieceSide { Before, At, After };

// The piece before, at or after `offset`, by Qt's conventions: -1 stands for the end of the text;
// an offset outside the text has no pieces; the end of the text has no character but lies in the
// last word and in the whole line. An empty text (a field left empty) has no character and no
// word, but is one empty line, which a screen reader reads as blank.
TextPiece OneLineTextPiece(const QString& text, QAccessible::TextBoundaryType boundary, int offset,
                           PieceSide side);

}  // namespace tessaly
