// What the window tests share beside the common support: a working folder of data files, the
// program with its two windows, and the user's keys and clicks.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modal_answerer.h"
#include "scratch_folder.h"
#include "shell/app/application.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"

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

  std::filesystem::path Path(const std::string& name) const { return folder_.Path(name); }
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;
  // Replaces the first occurrence of a text in a data file; both texts are UTF-8 here and
  // Windows-1251 in the file.
  void Edit(const std::string& name, const std::string& from, const std::string& to) const;
  // The whole number stored at a path of elements of a data file, read by the engine.
  std::int32_t Stored(const std::string& name, const std::vector<std::string>& path) const;

 private:
  ScratchFolder folder_;
  std::filesystem::path previous_;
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

// A test of the running program: the working folder, which the test may change first, the user
// at the modal windows, and the program once the test starts it.
class ProgramTest : public ::testing::Test {
 protected:
  void Start() {
    program = std::make_unique<RunningProgram>();
    ASSERT_TRUE(program->started);
  }
  TMain& Main() { return program->Main(); }

  WorkingFolder folder;
  ModalAnswerer user;
  std::unique_ptr<RunningProgram> program;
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

// A path as Qt shows it, from the system's own form: narrow on Linux, wide on Windows.
inline QString PathText(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

// Texts as written under Russian settings, with the user's own decimal separator between digits;
// the commas of the words stay.
QString Localised(const char* text);

// Makes a window the one that takes the keys and the window shortcuts.
bool Activate(QWidget& window);

// Acts in a modal window of the given kind as soon as it is shown, then closes it unless the act
// did. Windows of other kinds shown meanwhile (one opened from it, say) are left alone.
template <class Window>
class ModalVisitor {
 public:
  explicit ModalVisitor(std::function<void(Window&)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Visit(); });
    timer_.start(5);
  }
  int visits = 0;

 private:
  void Visit() {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (window == nullptr || !window->isVisible() || window == visiting_) return;
    visiting_ = window;
    ++visits;
    EXPECT_TRUE(Activate(*window));
    act_(*window);
    if (window->isVisible()) window->reject();
    visiting_ = nullptr;
  }
  std::function<void(Window&)> act_;
  Window* visiting_ = nullptr;
  QTimer timer_;
};

}  // namespace tessaly::test
