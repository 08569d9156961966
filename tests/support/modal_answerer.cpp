/*
 * A repeating timer drives the answers: a modal window's event loop still delivers timeouts, so
 * Answer runs while the program waits inside that loop. It finds the active modal window, tells
 * onShown, and hands the window on by its type. Message boxes and results windows are recorded
 * first and answered afterwards.
 */
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace tessaly::test {

ModalAnswerer::ModalAnswerer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
  timer_.start(5);
}

ModalAnswerer::~ModalAnswerer() {
  timer_.stop();
}

void ModalAnswerer::Answer() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  // A window that stays open is met again at the next timeout, so with leavesOtherWindows set the
  // handler can be called many times for the same window.
  if (onShown) onShown(*modal);
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    AnswerBox(*box);
  } else if (auto* output = dynamic_cast<TOutput*>(modal)) {
    CloseOutput(*output);
  } else if (!leavesOtherWindows) {
    modal->close();
  }
}

void ModalAnswerer::AnswerBox(QMessageBox& box) {
  // Null when the box has no OK button; this decides below whether boxAnswer or choices gives the
  // answer.
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  SeenBox seen{box.windowTitle(),
               box.text(),
               box.icon(),
               static_cast<int>(box.buttons().size()),
               ok != nullptr && box.defaultButton() == ok && box.escapeButton() == ok,
               box.frameGeometry(),
               box.informativeText(),
               {},
               {},
               {}};
  QAbstractButton* chosen = nullptr;
  for (QAbstractButton* button : box.buttons()) {
    seen.buttons << button->text();
    // The text must match exactly, including any "&" that marks a shortcut key.
    if (ok == nullptr && !choices.isEmpty() && button->text() == choices.front()) chosen = button;
  }
  if (box.defaultButton() != nullptr) seen.defaultButton = box.defaultButton()->text();
  if (box.escapeButton() != nullptr) seen.escapeButton = box.escapeButton()->text();
  boxes.push_back(seen);
  // One choice is used up even if no button bears its text, which keeps later boxes in step. With
  // "Yes" and "No" queued, a first box lacking "Yes" is closed with result 0, and the next one
  // looks for "No".
  if (ok == nullptr && !choices.isEmpty()) choices.removeFirst();
  if (chosen != nullptr) return chosen->click();
  // Never left to hang the run: what it showed is recorded above.
  if (ok == nullptr) return box.done(0);
  switch (boxAnswer) {
    case BoxAnswer::ClickOk:
      ok->click();
      return;
    case BoxAnswer::PressEnter:
      QTest::keyClick(&box, Qt::Key_Return);
      return;
    case BoxAnswer::PressEscape:
      QTest::keyClick(&box, Qt::Key_Escape);
      return;
  }
}

void ModalAnswerer::CloseOutput(TOutput& output) {
  SeenReport report;
  for (int row = 0; row < output.Info->count(); ++row) {
    report.lines << output.Info->item(row)->text();
  }
  // A maximum above zero means that the rows do not all fit in the list's view.
  report.scrolls = output.Info->verticalScrollBar()->maximum() > 0;
  report.closeHasFocus = output.focusWidget() == output.b_close;
  report.place = output.pos();
  report.frame = output.frameGeometry();
  // Focus and geometry are read and stored while the window is still shown, before closeOutput or
  // the click can change them.
  reports.push_back(report);
  if (closeOutput) {
    closeOutput(output);
  } else {
    output.b_close->click();
  }
}

}  // namespace tessaly::test
