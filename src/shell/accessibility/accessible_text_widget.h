// A control whose accessible text is the one text it shows, as one run without attributes, and
// which is known by its accessible name alone. Qt 6.4 reports an empty text-attribute run at
// every offset, from which a screen reader builds the line without its last character; and it
// relates a control to its label, which a screen reader then speaks in place of the name,
// although the name also tells the control's group. Its words, sentences and lines are those of
// one line of text, found so that every query answers (Qt 6.4's never returns for some). By
// default the text is read-only: nothing selected, the caret at its start, no character places.
#pragma once

#include <QAccessibleWidget>

#include "shell/accessibility/one_line_text_pieces.h"

namespace tessaly {

class AccessibleTextWidget : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  AccessibleTextWidget(QWidget* widget, QAccessible::Role role);

  // The shown text is also the value.
  QString text(QAccessible::Text kind) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;

 protected:
  virtual QString ShownText() const = 0;

 private:
  QString Piece(int offset, QAccessible::TextBoundaryType boundaryType, PieceSide side,
                int* startOffset, int* endOffset) const;
};

}  // namespace tessaly
