// A status line as a screen reader needs it: a notification named by the message it shows, so
// that each message is spoken when it is announced, and spoken alone. A screen reader speaks the
// name and every loose label of a dialog before a notification inside it (the overview's basis,
// some forty words, before "Отменено: …"), so the line stands on the bus as the desktop's
// notifications do, a child of the application; the window still holds it among its children.
#pragma once

#include <QAccessibleWidget>

namespace tessaly {

class StatusLine;

class AccessibleStatusLine : public QAccessibleWidget {
 public:
  explicit AccessibleStatusLine(StatusLine* line);

  QString text(QAccessible::Text kind) const override;
  QAccessibleInterface* parent() const override;
};

}  // namespace tessaly
