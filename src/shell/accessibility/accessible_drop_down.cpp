#include "shell/accessibility/accessible_drop_down.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace tessaly {

AccessibleDropDown::AccessibleDropDown(QComboBox* list)
    : AccessibleTextWidget(list, QAccessible::ComboBox) {
  shownTextChange_ =
      QObject::connect(list, &QComboBox::currentTextChanged, list, [list](const QString& shown) {
        QAccessibleTextInsertEvent event(list, 0, shown);
        QAccessible::updateAccessibility(&event);
      });
}

AccessibleDropDown::~AccessibleDropDown() {
  QObject::disconnect(shownTextChange_);
}

QComboBox* AccessibleDropDown::List() const {
  return static_cast<QComboBox*>(widget());
}

QString AccessibleDropDown::ShownText() const {
  return List()->currentText();
}

QAccessible::State AccessibleDropDown::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.hasPopup = true;
  state.expanded = List()->view()->isVisible();
  state.collapsed = !state.expanded;
  return state;
}

int AccessibleDropDown::childCount() const {
  return 1;
}

QAccessibleInterface* AccessibleDropDown::child(int index) const {
  return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int AccessibleDropDown::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && child->object() == List()->view() ? 0 : -1;
}

QAccessibleInterface* AccessibleDropDown::childAt(int x, int y) const {
  QAccessibleInterface* opened = child(0);
  if (List()->view()->isVisible() && opened != nullptr && opened->rect().contains(x, y)) {
    return opened;
  }
  return nullptr;
}

QStringList AccessibleDropDown::actionNames() const {
  return QStringList(showMenuAction()) << QAccessibleWidget::actionNames();
}

void AccessibleDropDown::doAction(const QString& actionName) {
  if (actionName == showMenuAction()) {
    List()->showPopup();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

void AccessibleDropDown::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = selectionIndex < selectionCount() ? characterCount() : 0;
}

// A screen reader speaks new text at once only when it is selected; and it joins the selected
// text of the controls around the one it presents, so the entry of a list left behind would be
// read as part of the next field.
int AccessibleDropDown::selectionCount() const {
  return List()->hasFocus() && characterCount() > 0 ? 1 : 0;
}

}  // namespace tessaly
