/*
 * Gives a screen reader the content and editing functions of a one-line edit box, with the widget
 * as the sole holder of their state. Qt's widget interface answers first for states, relations and
 * other texts, and the results are then adjusted. A tool reaches the text methods through
 * interface_cast(), and from there the selection and cursor calls act on the edit box itself, so
 * their effects are visible to the user.
 */
#include "shell/accessible_field.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace tessaly {

AccessibleField::AccessibleField(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* AccessibleField::Field() const {
  return static_cast<QLineEdit*>(widget());
}

QString AccessibleField::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Field()->text();
  return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleField::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Both flags come from one property, so they are always opposite; the remaining flags are those
  // Qt set.
  state.editable = !Field()->isReadOnly();
  state.readOnly = Field()->isReadOnly();
  state.selectableText = true;
  return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> WithoutLabels(
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations) {
  // Tests one bit of a flag set, so a relation that combines Label with another kind goes too. The
  // list is taken by value, which leaves the caller's own unchanged.
  relations.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
  return relations;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleField::relations(
    QAccessible::Relation match) const {
  return WithoutLabels(QAccessibleWidget::relations(match));
}

void* AccessibleField::interface_cast(QAccessible::InterfaceType type) {
  // This class has two bases at different addresses, and the caller reads the void pointer as the
  // text interface, so the cast must come before the conversion.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // An edit box has at most one selection, index 0. With "34" selected in "12345" the offsets are
  // 2 and 4, the end being exclusive.
  if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
  *startOffset = Field()->selectionStart();
  *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
}

int AccessibleField::selectionCount() const {
  return Field()->hasSelectedText() ? 1 : 0;
}

void AccessibleField::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Field()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // The difference turns an exclusive end into the length that QLineEdit expects; equal offsets
  // give length 0.
  if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleField::cursorPosition() const {
  return Field()->cursorPosition();
}

void AccessibleField::setCursorPosition(int position) {
  Field()->setCursorPosition(position);
}

QString AccessibleField::text(int startOffset, int endOffset) const {
  // Reversed offsets give an empty string; a difference of -1 would make mid() return everything
  // from the start offset on.
  if (startOffset > endOffset) return QString();
  return Field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::characterCount() const {
  return static_cast<int>(Field()->text().size());
}

// Measured from the cursor, the one place whose position QLineEdit tells (to input methods).
QRect AccessibleField::characterRect(int offset) const {
  const QString shown = Field()->text();
  // The end of the text is a cursor position but holds no character, so it has an empty rectangle.
  if (offset < 0 || offset >= shown.size()) return QRect();
  const QFontMetrics metrics(Field()->font());
  const QRect cursor = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int cursorX = cursor.center().x();
  // The distance between two text widths is added to the cursor's place, so it is negative for
  // characters left of the cursor: with widths 10 and 30 and the cursor at x 50, x is 30. As the
  // cursor moves with the scrolled text, so does the result.
  const int x = cursorX + metrics.horizontalAdvance(shown.left(offset)) -
                metrics.horizontalAdvance(shown.left(Field()->cursorPosition()));
  const QRect local(x, cursor.y(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
  return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleField::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Field()->mapFromGlobal(point);
  // Outside the box there is no offset; inside it, a point to the right of the text gives the
  // cursor position at its end.
  if (!Field()->rect().contains(local)) return -1;
  return Field()->cursorPositionAt(local);
}

void AccessibleField::scrollToSubstring(int startIndex, int endIndex) {
  // Each move scrolls the box to the cursor. The start goes last, so a range too wide to fit shows
  // its beginning.
  Field()->setCursorPosition(endIndex);
  Field()->setCursorPosition(startIndex);
}

// The text carries no attributes: one run spans all of it.
QString AccessibleField::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

}  // namespace tessaly
