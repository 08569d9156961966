#include "shell/overview/overview_price_field.h"

namespace tessaly {

// The numeric field leaves its text unselected when entered; the view selects it as it opens the
// editor and gives it the focus, so the first entry selects it again. A later return of the
// focus (after a context menu) leaves the cursor where the user put it.
void OverviewPriceField::focusInEvent(QFocusEvent* event) {
  NumericField::focusInEvent(event);
  if (entered_) return;
  entered_ = true;
  selectAll();
}

}  // namespace tessaly
