/*
 * Reads the message from the widget at each query, so the accessible name follows it without a
 * stored copy, and answers parent() with the application's interface.
 */
#include "shell/accessibility/accessible_status_line.h"

#include <QApplication>

#include "shell/controls/status_line.h"

namespace tessaly {

AccessibleStatusLine::AccessibleStatusLine(StatusLine* line)
    : QAccessibleWidget(line, QAccessible::Notification) {}

QString AccessibleStatusLine::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return static_cast<StatusLine*>(widget())->text();
  return QAccessibleWidget::text(kind);
}

QAccessibleInterface* AccessibleStatusLine::parent() const {
  return QAccessible::queryAccessibleInterface(qApp);
}

}  // namespace tessaly
