// A status line as a screen reader needs it: a notification named by the message it shows, so
// that each message is spoken when it is announced.
#pragma once

#include <QAccessibleWidget>

namespace tessaly {

class StatusLine;

class AccessibleStatusLine : public QAccessibleWidget {
 public:
  explicit AccessibleStatusLine(StatusLine* line);

  QString text(QAccessible::Text kind) const override;
};

}  // namespace tessaly
