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
  relations.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
  return relations;
}

void* AccessibleTextWidget::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextWidget::text(int startOffset, int endOffset) const {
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

}  // namespace tessaly
