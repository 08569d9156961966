// A field that selects its text as it takes the focus (Tab into the plan's entries, F2 on a
// price of the overview) makes the change of selection before Qt tells the focus: a screen reader
// then speaks the number and "selected" before the field's name, and "selected" again with it.
// The selection a field drops as it loses the focus is spoken as "Text unselected." on the way to
// the next control. So the changes of selection and of the caret that a line edit makes while it
// takes or leaves the focus, or while it is hidden, are not passed on to the screen reader: the
// focus event tells the field, name first, with its selection.
#pragma once

namespace tessaly {

// From now on, for every line edit of every window. Harmless to call again.
void QuietFocusSelection();

}  // namespace tessaly
