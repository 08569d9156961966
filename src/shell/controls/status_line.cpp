#include "shell/controls/status_line.h"

#include <QAccessible>
#include <QLayout>
#include <QScreen>
#include <algorithm>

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

// A message widens its window to show it whole, but never past the screen: a message quotes
// what the user typed or pasted, and that can be a page.
QSize StatusLine::sizeHint() const {
  return WithinScreen(QLabel::sizeHint());
}

QSize StatusLine::minimumSizeHint() const {
  return WithinScreen(QLabel::minimumSizeHint());
}

QSize StatusLine::WithinScreen(QSize hint) const {
  int room = screen()->availableGeometry().width();
  if (const QLayout* layout = window()->layout()) {
    const QMargins margins = layout->contentsMargins();
    room -= margins.left() + margins.right();
  }
  hint.setWidth(std::min(hint.width(), std::max(room, 0)));
  return hint;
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
