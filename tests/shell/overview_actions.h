// What a test does in the recipe overview as a user does it: find a recipe's row, type a price
// into it, paste text onto the table.
#pragma once

#include <QString>

namespace tessaly {
class TOverview;
}

namespace tessaly::test {

// The row of the table that shows the recipe of this name; -1 where none does.
int RowOf(TOverview& overview, const char* name);

// Types a price into a recipe's price cell and presses Enter, as a keyboard user does; or leaves
// the number in its field.
enum class Then { PressEnter, LeaveOpen };
void TypePrice(TOverview& overview, const char* name, const char* price,
               Then then = Then::PressEnter);

// Pastes the text with Ctrl+V on the table; the window takes the keys again once the paste's
// message box has gone.
void Paste(TOverview& overview, const QString& text);

}  // namespace tessaly::test
