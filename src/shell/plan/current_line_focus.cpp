/*
 * Sends a focus event for one row of a list on request.
 */
#include "shell/plan/current_line_focus.h"

#include <QAccessible>
#include <QListWidget>

namespace tessaly {

void AnnounceCurrentLine(QListWidget& list) {
  const int row = list.currentRow();
  if (!QAccessible::isActive() || !list.hasFocus() || row < 0) return;
  QAccessibleEvent focus(&list, QAccessible::Focus);
  // Without a child the event would name the whole list.
  focus.setChild(row);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace tessaly
