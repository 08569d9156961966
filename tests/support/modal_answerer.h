// A stand-in for the user who answers every modal window the program shows, and remembers what
// it showed.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "shell/windows/form_output.h"

namespace tessaly::test {

struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  bool okIsDefaultAndEscape = false;
  QRect frame;  // the window with its frame, on the screen
  QString informative;
  QStringList buttons;  // their texts, in the box's order
  QString defaultButton;
  QString escapeButton;
};

struct SeenReport {
  QStringList lines;
  bool scrolls = false;
  bool closeHasFocus = false;
  QPoint place;
  QRect frame;
};

// Looks for a modal window every few milliseconds, from inside the modal loop that shows it.
// A message box is answered as boxAnswer says (a box without OK by a click on the button of the
// next of choices, or else closed), a results window by
// closeOutput, any other modal window is closed unless leavesOtherWindows is set.
class ModalAnswerer {
 public:
  enum class BoxAnswer { ClickOk, PressEnter, PressEscape };

  ModalAnswerer();
  ~ModalAnswerer();
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  BoxAnswer boxAnswer = BoxAnswer::ClickOk;
  // The texts of the buttons to click in the boxes without OK, one box each, in turn.
  QStringList choices;
  // Set where a test works in a window of its own, which it closes itself.
  bool leavesOtherWindows = false;
  // Closes a shown results window; by default a click on its close button.
  std::function<void(TOutput&)> closeOutput;
  // Told of every modal window before it is answered.
  std::function<void(QWidget& modal)> onShown;
  std::vector<SeenBox> boxes;
  std::vector<SeenReport> reports;

 private:
  void Answer();
  void AnswerBox(QMessageBox& box);
  void CloseOutput(TOutput& output);
  QTimer timer_;
};

}  // namespace tessaly::test
