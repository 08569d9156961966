/*
 * Gives the window tests a private folder of data files to run in, starts the program inside it,
 * and drives the widgets through simulated keys and mouse clicks. The current directory belongs to
 * the whole process, so a WorkingFolder is made, and edited if need be, before the RunningProgram
 * that loads from it. Helpers that wait for a window or search a file throw when they fail, except
 * Activate, which returns the result.
 */
#include "shell_test_support.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "base/cp1251.h"
#include "file_bytes.h"
#include "stored_values.h"

namespace tessaly::test {

WorkingFolder::WorkingFolder(const std::vector<const char*>& files) {
  // Copied before the directory changes, so a relative fixture path still resolves from where the
  // run began.
  for (const char* file : files) folder_.CopyIn(FixturePath(std::string("shell/") + file));
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(folder_.Path());
}

WorkingFolder::~WorkingFolder() {
  std::error_code ignored;
  // This body runs before folder_ is destroyed, so the process has left the folder by then; the
  // error_code overload keeps the destructor from throwing.
  std::filesystem::current_path(previous_, ignored);
}

std::string WorkingFolder::Read(const std::string& name) const {
  return ReadBytes(Path(name));
}

void WorkingFolder::Write(const std::string& name, const std::string& bytes) const {
  WriteBytes(Path(name), bytes);
}

void WorkingFolder::Edit(const std::string& name, const std::string& from,
                         const std::string& to) const {
  std::string bytes = Read(name);
  const std::size_t at = bytes.find(Utf8ToCp1251(from));
  // Without this throw a test would go on with a file it believes changed.
  if (at == std::string::npos) throw std::runtime_error("no " + from + " in " + name);
  bytes.replace(at, Utf8ToCp1251(from).size(), Utf8ToCp1251(to));
  Write(name, bytes);
}

std::int32_t WorkingFolder::Stored(const std::string& name,
                                   const std::vector<std::string>& path) const {
  return StoredInteger(Path(name).string(), path);
}

RunningProgram::RunningProgram() {
  started = application.Start();
  if (started) {
    application.ShowMain();
    if (!QTest::qWaitForWindowExposed(&application.Main())) throw std::runtime_error("not shown");
  }
}

void Retype(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

void PickWithKeys(QComboBox* list, int index) {
  // `index` must be an entry the arrows can reach, as the loops end only there.
  list->setFocus();
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

void PickWithMouse(QComboBox* list, int index) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  if (!QTest::qWaitForWindowExposed(view->window())) throw std::runtime_error("no popup");
  const QRect row = view->visualRect(list->model()->index(index, 0));
  // visualRect gives viewport coordinates, so the click goes to the viewport, not to the view.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
}

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

QString Localised(const char* text) {
  // With a point as separator "1,5" becomes "1.5", while "a, b" has no digits round its comma and
  // stays.
  static const QRegularExpression decimalComma(QStringLiteral("(\\d),(\\d)"));
  return U(text).replace(decimalComma, QStringLiteral("\\1") + QLocale::system().decimalPoint() +
                                           QStringLiteral("\\2"));
}

bool Activate(QWidget& window) {
  // windowHandle() is null until the window has a native one, so show it first.
  window.windowHandle()->requestActivate();
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

}  // namespace tessaly::test
