#include "shell/accessibility/quiet_focus_selection.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSet>
#include <QTimer>

namespace tessaly {
namespace {

// The line edits taking or leaving the focus at this moment, only compared, never reached: the
// one GUI thread moves the focus.
QSet<const QObject*> moving;

bool IsSelectionOrCaret(const QAccessibleEvent& event) {
  return event.type() == QAccessible::TextSelectionChanged ||
         event.type() == QAccessible::TextCaretMoved;
}

bool Quiet(const QAccessibleEvent& event) {
  const QObject* source = event.object();
  if (source == nullptr || !IsSelectionOrCaret(event)) return false;
  if (moving.contains(source)) return true;
  const auto* field = qobject_cast<const QLineEdit*>(source);
  return field != nullptr && !field->isVisible();
}

void PassOnQuietly(QAccessibleEvent* event);

// The platform's own handler takes the events passed on: it is the one that runs while none is
// installed.
void PassOn(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&PassOnQuietly);
}

void PassOnQuietly(QAccessibleEvent* event) {
  if (Quiet(*event)) return;
  // The focus event ends the move: later changes are the user's.
  if (event->type() == QAccessible::Focus) moving.remove(event->object());
  PassOn(event);
}

// Sees the focus move before the field does, so that what the field does with it is quiet.
class FocusWatch final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool moves = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (moves && qobject_cast<QLineEdit*>(watched) != nullptr && !moving.contains(watched)) {
      moving.insert(watched);
      // A field that loses the focus to another window gets no focus event of its own.
      QTimer::singleShot(0, [watched] { moving.remove(watched); });
    }
    return false;
  }
};

}  // namespace

void QuietFocusSelection() {
  static FocusWatch* watch = nullptr;
  if (watch != nullptr) return;
  watch = new FocusWatch(qApp);
  qApp->installEventFilter(watch);
  QAccessible::installUpdateHandler(&PassOnQuietly);
}

}  // namespace tessaly

#include "quiet_focus_selection.moc"
