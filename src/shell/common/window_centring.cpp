#include "shell/common/window_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tessaly {
namespace {

QMargins OwnFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Windows of one program get the same frame from the window manager, give or take a resize
// border: the best guess for a window that is not framed yet.
QMargins FrameOfAFramedWindow() {
  for (const QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->isVisible() && !window->frameMargins().isNull()) return window->frameMargins();
  }
  return {};
}

// Places its window when it is shown and whenever its size changes, until the window is drawn or
// moved with its own frame known: then once more with that frame, and leaves.
class Centring final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(Centring)

 public:
  explicit Centring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || placing_) return false;
    switch (event->type()) {
      // A window may still change its size while it is shown (a message box fits its text).
      case QEvent::Show:
      case QEvent::Resize:
        if (window_.isVisible()) Place();
        break;
      // The frame comes with no event of its own; the window is moved into it, painted or
      // activated soon after.
      case QEvent::Move:
      case QEvent::Paint:
      case QEvent::WindowActivate:
        if (window_.isVisible() && !OwnFrame(window_).isNull()) {
          Place();
          Leave();
        }
        break;
      case QEvent::Hide:
        Leave();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Place() {
    const QMargins own = OwnFrame(window_);
    const QMargins frame = own.isNull() ? FrameOfAFramedWindow() : own;
    const QPoint corner =
        CentredFramePosition(window_.screen()->availableGeometry(), window_.size(), frame);
    // The client's own place: a frame position would be read against whatever frame Qt knows.
    placing_ = true;
    window_.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window_.size()));
    placing_ = false;
  }

  void Leave() {
    window_.removeEventFilter(this);
    deleteLater();
  }

  QWidget& window_;
  bool placing_ = false;
};

}  // namespace

QPoint CentredFramePosition(const QRect& area, QSize client, QMargins frame) {
  const QSize outer = client.grownBy(frame);
  return area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                 std::max(0, (area.height() - outer.height()) / 2));
}

void ResizeAboutCentre(QWidget& window, QSize client, const QRect& area) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  const QSize outer = client.grownBy(margins);
  QPoint corner = frame.center() - QPoint(outer.width() / 2, outer.height() / 2);
  corner.setX(
      std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
  corner.setY(
      std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  window.setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), client));
}

void CentreWhenShown(QWidget& window) {
  new Centring(window);
}

}  // namespace tessaly

#include "window_centring.moc"
