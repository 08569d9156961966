/*
 * Builds the text interface on one virtual call, ShownText(), which the subclass supplies. The
 * value, the length, ranges and pieces are worked out from a freshly fetched string, so nothing
 * has to be updated when the control changes. The three offset queries meet in Piece(), which
 * leaves finding the boundaries to OneLineTextPiece(). Selection, cursor and geometry get fixed
 * answers, for a subclass to override where its control has more to tell.
 */
#include "shell/accessibility/accessible_text_widget.h"

namespace tessaly {

AccessibleTextWidget::AccessibleTextWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString AccessibleTextWidget::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return ShownText();
  return QAccessibleWidget::text(kind);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleTextWidget::relations(
    QAccessible::Relation match) const {
  auto relations = QAccessibleWidget::relations(match);
  // A relation is a set of flags, so the test is by bit, and a pair carrying Label among others is
  // dropped whole.
  relations.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
  return relations;
}

void* AccessibleTextWidget::interface_cast(QAccessible::InterfaceType type) {
  // The cast must come before the conversion to void*: the text interface is the second base
  // class, so its address can differ from this.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextWidget::text(int startOffset, int endOffset) const {
  // Reversed offsets must stop here: 3 and 2 would give mid() a length of -1, which means
  // everything from 3 to the end.
  if (startOffset > endOffset) return QString();
  return ShownText().mid(startOffset, endOffset - startOffset);
}

int AccessibleTextWidget::characterCount() const {
  return static_cast<int>(ShownText().size());
}

QString AccessibleTextWidget::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

QString AccessibleTextWidget::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
  return Piece(offset, boundaryType, PieceSide::Before, startOffset, endOffset);
}

QString AccessibleTextWidget::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
  return Piece(offset, boundaryType, PieceSide::At, startOffset, endOffset);
}

QString AccessibleTextWidget::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  return Piece(offset, boundaryType, PieceSide::After, startOffset, endOffset);
}

void AccessibleTextWidget::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
}

int AccessibleTextWidget::selectionCount() const {
  return 0;
}

void AccessibleTextWidget::addSelection(int, int) {}
void AccessibleTextWidget::removeSelection(int) {}
void AccessibleTextWidget::setSelection(int, int, int) {}
void AccessibleTextWidget::setCursorPosition(int) {}
void AccessibleTextWidget::scrollToSubstring(int, int) {}

int AccessibleTextWidget::cursorPosition() const {
  return 0;
}

QRect AccessibleTextWidget::characterRect(int) const {
  return QRect();
}

int AccessibleTextWidget::offsetAtPoint(const QPoint&) const {
  return -1;
}

QString AccessibleTextWidget::Piece(int offset, QAccessible::TextBoundaryType boundaryType,
                                    PieceSide side, int* startOffset, int* endOffset) const {
  const QString shown = ShownText();
  // In "ab cd" at offset 3, the word At is 3 to 5, "cd", and the one Before is 2 to 3, the space.
  const TextPiece piece = OneLineTextPiece(shown, boundaryType, offset, side);
  *startOffset = piece.start;
  *endOffset = piece.end;
  // A missing piece and an empty line both return an empty string; the offsets tell them apart, -1
  // and -1 against 0 and 0.
  return piece.start < 0 ? QString() : shown.mid(piece.start, piece.end - piece.start);
}

}  // namespace tessaly
