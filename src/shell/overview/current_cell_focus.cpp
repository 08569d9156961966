/*
 * Sends a focus event for the table's current cell, found through the table's accessibility
 * interfaces; if one of them is unavailable, nothing is sent.
 */
#include "shell/overview/current_cell_focus.h"

#include <QAccessible>
#include <QTableView>

namespace tessaly {

void AnnounceCurrentCellFocus(QTableView& table) {
  const QModelIndex current = table.currentIndex();
  if (!QAccessible::isActive() || !table.hasFocus() || !current.isValid()) return;
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&table);
  QAccessibleTableInterface* cells = view != nullptr ? view->tableInterface() : nullptr;
  QAccessibleInterface* cell =
      cells != nullptr ? cells->cellAt(current.row(), current.column()) : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent focus(&table, QAccessible::Focus);
  // The event names the table as its object, and the child index narrows it to the cell.
  focus.setChild(view->indexOfChild(cell));
  QAccessible::updateAccessibility(&focus);
}

}  // namespace tessaly
