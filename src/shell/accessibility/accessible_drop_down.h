// A drop-down list as a screen reader needs it. Qt 6.4 names a combo box on Linux by its shown
// entry, which hides the label, and announces a change made with the arrow keys on the closed
// list by events that the screen reader drops. Here the list is named by its accessible name,
// its shown entry is its value and its text, and a change of that entry is announced as new
// text that is also the selected text, which the screen reader speaks at once. The entry is
// selected text only while the list has the keyboard focus.
#pragma once

#include <QMetaObject>

#include "shell/accessibility/accessible_text_widget.h"

class QComboBox;

namespace tessaly {

class AccessibleDropDown : public AccessibleTextWidget {
 public:
  explicit AccessibleDropDown(QComboBox* list);
  ~AccessibleDropDown() override;

  QAccessible::State state() const override;

  // The one child is the opened list, as in Qt's own combo box.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  // The shown entry as text, all of it selected while the list has the keyboard focus; the user
  // changes it only by picking another entry.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;

 private:
  QString ShownText() const override;
  QComboBox* List() const;

  QMetaObject::Connection shownTextChange_;
};

}  // namespace tessaly
