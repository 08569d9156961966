// A one-line edit box as a screen reader needs it: named by its accessible name alone, its text
// as its value, and one text-attribute run over the whole text. Qt 6.4 reports an empty run at
// every offset, from which a screen reader builds the line without its last character.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace tessaly {

class AccessibleField : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleField(QLineEdit* field);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  // Without the label relation: a screen reader speaks a label in place of the name, and the
  // name also tells the field's group.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QLineEdit* Field() const;
};

// The relations of `relations` other than those to labels.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> WithoutLabels(
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations);

}  // namespace tessaly
