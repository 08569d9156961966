// The keys that open the added windows, the same in every window that opens them. No field of
// the windows takes these keys for itself.
#pragma once

#include <QKeySequence>

namespace tessaly {

// "O" for "Обзор" and "Overview".
inline QKeySequence OverviewKeys() {
  return QKeySequence(Qt::CTRL | Qt::Key_O);
}
// "P" for "План" and "Plan".
inline QKeySequence PlanKeys() {
  return QKeySequence(Qt::CTRL | Qt::Key_P);
}
// "H" for "История" and "History".
inline QKeySequence HistoryKeys() {
  return QKeySequence(Qt::CTRL | Qt::Key_H);
}

}  // namespace tessaly
