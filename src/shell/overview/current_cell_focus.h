// Tells a screen reader which cell of a table has the keyboard focus. Qt announces the current
// cell only when it changes while the table has the focus; a table that gets the focus (its
// window opens, the user tabs into it, an edit ends) is announced as a whole, without its cell.
#pragma once

class QTableView;

namespace tessaly {

// Announces the focus on the table's current cell, if the table has the focus and a current cell.
void AnnounceCurrentCellFocus(QTableView& table);

}  // namespace tessaly
