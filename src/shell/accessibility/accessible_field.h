// A one-line edit box as a screen reader needs it: its text as one run and as its value, its
// selection, cursor and character places those of the edit box.
#pragma once

#include "shell/accessibility/accessible_text_widget.h"

class QLineEdit;

namespace tessaly {

class AccessibleField : public AccessibleTextWidget {
 public:
  explicit AccessibleField(QLineEdit* field);

  QAccessible::State state() const override;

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

 private:
  QString ShownText() const override;
  QLineEdit* Field() const;
};

}  // namespace tessaly
