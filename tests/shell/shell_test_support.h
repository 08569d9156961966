// What the window tests share: a working folder of data files, a stand-in for the user who
// answers every modal window, the program with its two windows, and the user's keys and clicks.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/form_main.h"
#include "shell/form_output.h"

class QComboBox;

namespace tessaly::test {

// A fresh working folder for one test, seeded with the fixture files named; the process works in
// it until the folder goes.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::vector<const char*>& files = {"config.xml", "recipes.xml",
                                                                  "items.xml"});
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;
  // Replaces the first occurrence of a text in a data file; both texts are UTF-8 here and
  // Windows-1251 in the file.
  void Edit(const std::string& name, const std::string& from, const std::string& to) const;
  // The whole number stored at a path of elements of a data file, read by the engine.
  std::int32_t Stored(const std::string& name, std::initializer_list<std::string> path) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  bool okIsDefaultAndEscape = false;
  QRect frame;  // the window with its frame, on the screen
};

struct SeenReport {
  QStringList lines;
  bool scrolls = false;
  bool closeHasFocus = false;
  QPoint place;
  QRect frame;
};

// Answers every modal window the way a user would, and remembers what it showed.
class ModalAnswerer {
 public:
  enum class BoxAnswer { ClickOk, PressEnter, PressEscape };

  ModalAnswerer();
  ~ModalAnswerer();

  BoxAnswer boxAnswer = BoxAnswer::ClickOk;
  // Closes a shown results window; by default a click on its close button.
  std::function<void(TOutput&)> closeOutput;
  std::vector<SeenBox> boxes;
  std::vector<SeenReport> reports;

 private:
  void Answer();
  QTimer timer_;
};

// The program started in the working folder: the loading, then the main window shown.
class RunningProgram {
 public:
  RunningProgram();
  bool started = false;
  Application application;
  TMain& Main() { return application.Main(); }
  TOutput& Output() { return application.Output(); }
};

// A control of the main window by its name; the test fails when it is missing.
template <class Control>
Control* Named(QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return control;
}

// The user selects the whole text of a field, deletes it and types another.
void Retype(QWidget* field, const QString& text);
// The user moves the selection of a drop-down list with the arrow keys until it is at `index`.
void PickWithKeys(QComboBox* list, int index);
// The user opens the list and clicks the entry at `index`.
void PickWithMouse(QComboBox* list, int index);
void Click(QWidget* control);

// UTF-8 source text as Qt shows it.
inline QString U(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace tessaly::test
