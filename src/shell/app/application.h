// The program's frame: the application object, its two windows and the order of start-up.
#pragma once

#include <memory>

class QApplication;

namespace tessaly {

class TMain;
class TOutput;

// The organisation and application names, which also name the folder of the user's QSettings.
void SetApplicationIdentity();

// The identity, Qt's Russian texts, the look and the font of every window. The font is chosen so
// that each Russian text fits the place its control is given.
void InitApplication(QApplication& application);

class Application {
 public:
  Application();
  ~Application();

  // Creates the main window and runs its loading, then creates the hidden results window.
  // False when a fatal start-up error was shown: the program then ends without either window
  // coming up and without writing config.xml.
  bool Start();
  // Shows the main window centred on the screen.
  void ShowMain();

  TMain& Main() { return *main_; }
  TOutput& Output() { return *output_; }

 private:
  std::unique_ptr<TMain> main_;
  TOutput* output_ = nullptr;  // owned by the main window, destroyed with it
};

// The whole program: start-up, the message loop and the end. The exit code is always 0.
int Tessaly(int argc, char** argv);

}  // namespace tessaly
