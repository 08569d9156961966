// Tells a screen reader which line of a list has the keyboard focus. Qt announces the current line
// only when it changes while the list has the focus; a list that gets the focus by Tab is
// announced as a whole, and its current line, the first of a fresh plan, is never read.
#pragma once

class QListWidget;

namespace tessaly {

// Announces the focus on the list's current line, if the list has the focus and a current line.
void AnnounceCurrentLine(QListWidget& list);

}  // namespace tessaly
