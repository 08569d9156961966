/*
 * Raises the visible top-level windows one after another, the active modal one last so that it
 * ends on top.
 */
#include "shell/app/bring_to_front.h"

#include <QApplication>
#include <QWidget>

namespace tessaly {
namespace {

void BringToFront(QWidget& window) {
  // Clears only the minimised bit, so a maximised window comes back maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.raise();
  window.activateWindow();
  QApplication::alert(&window);
}

}  // namespace

void BringProgramToFront() {
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window != modal) BringToFront(*window);
  }
  if (modal != nullptr) BringToFront(*modal);
}

}  // namespace tessaly
