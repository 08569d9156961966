#include "shell/controls/status_line.h"

#include <QAccessible>

namespace tessaly {

// Hidden until its first message, for a screen reader presents a notification as it is shown;
// its room is kept, so that the first message moves nothing.
StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setMinimumHeight(fontMetrics().height());
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
  hide();
}

// A line already shown is shown again to the screen reader alone.
void StatusLine::Announce(const QString& message) {
  setText(message);
  if (isHidden()) {
    show();
    return;
  }
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace tessaly
