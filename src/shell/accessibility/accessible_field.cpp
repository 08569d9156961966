/*
 * Answers a screen reader's queries about a line edit straight from the widget, keeping no copy of
 * its text, selection or cursor. The base class cuts characters, words and lines out of
 * ShownText(); the overrides here put the edit box's own selection, cursor and geometry in place
 * of its fixed answers, and pass changes on to the widget.
 */
#include "shell/accessibility/accessible_field.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace tessaly {

AccessibleField::AccessibleField(QLineEdit* field)
    : AccessibleTextWidget(field, QAccessible::EditableText) {}

QLineEdit* AccessibleField::Field() const {
  return static_cast<QLineEdit*>(widget());
}

// displayText() follows the echo mode, so a box in Password mode yields its mask characters
// instead of what was typed.
QString AccessibleField::ShownText() const {
  return Field()->displayText();
}

QAccessible::State AccessibleField::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Field()->isReadOnly();
  state.readOnly = Field()->isReadOnly();
  state.selectableText = true;
  return state;
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // With nothing selected selectionStart() is -1, so the zeros set above stand as the answer.
  if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
  *startOffset = Field()->selectionStart();
  *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
}

int AccessibleField::selectionCount() const {
  return Field()->hasSelectedText() ? 1 : 0;
}

// A line edit holds one selection, so adding one replaces the one it has.
void AccessibleField::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Field()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // QLineEdit wants a length, not an end: offsets 2 and 5 select 3 characters from 2.
  if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleField::cursorPosition() const {
  return Field()->cursorPosition();
}

void AccessibleField::setCursorPosition(int position) {
  Field()->setCursorPosition(position);
}

// Measured from the cursor, the one place whose position QLineEdit tells (to input methods).
QRect AccessibleField::characterRect(int offset) const {
  const QString shown = Field()->displayText();
  if (offset < 0 || offset >= shown.size()) return QRect();
  const QFontMetrics metrics(Field()->font());
  const QRect cursor = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int cursorX = cursor.center().x();
  // The text widths up to the offset and up to the cursor differ by the character's distance from
  // the cursor. With the cursor at position 5 and x 40, and characters 7 wide, offset 2 lies at 40
  // + 14 - 35 = 19.
  const int x = cursorX + metrics.horizontalAdvance(shown.left(offset)) -
                metrics.horizontalAdvance(shown.left(Field()->cursorPosition()));
  const QRect local(x, cursor.y(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
  return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleField::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Field()->mapFromGlobal(point);
  if (!Field()->rect().contains(local)) return -1;
  // This is the nearest place between characters, so a point past the text gives its length.
  return Field()->cursorPositionAt(local);
}

void AccessibleField::scrollToSubstring(int startIndex, int endIndex) {
  Field()->setCursorPosition(endIndex);
  // The cursor stays at startIndex, and moving it clears the selection.
  Field()->setCursorPosition(startIndex);
}

}  // namespace tessaly
