// The status line: one line of text that tells the outcome of the user's last command ("copied",
// "pasted"), shown under the controls and announced to a screen reader as a notification, since
// the command's control itself does not change.
#pragma once

#include <QLabel>

namespace tessaly {

class StatusLine final : public QLabel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(StatusLine)

 public:
  explicit StatusLine(QWidget* parent);

  // Shows `message` and announces it, even when it repeats the message shown.
  void Announce(const QString& message);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  QSize WithinScreen(QSize hint) const;
};

}  // namespace tessaly
