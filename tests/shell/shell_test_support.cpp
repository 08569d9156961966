#include "shell_test_support.h"

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/cp1251.h"
#include "xml/xml_document.h"

namespace tessaly::test {

WorkingFolder::WorkingFolder(const std::vector<const char*>& files) {
  previous_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-shell-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = pattern;
  for (const char* file : files) {
    std::filesystem::copy_file(std::filesystem::path(TESSALY_SHELL_FIXTURES) / file,
                               folder_ / file);
  }
  std::filesystem::current_path(folder_);
}

WorkingFolder::~WorkingFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(folder_, ignored);
}

std::string WorkingFolder::Read(const std::string& name) const {
  std::ifstream file(Path(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WorkingFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
}

void WorkingFolder::Edit(const std::string& name, const std::string& from,
                         const std::string& to) const {
  std::string bytes = Read(name);
  const std::size_t at = bytes.find(Utf8ToCp1251(from));
  if (at == std::string::npos) throw std::runtime_error("no " + from + " in " + name);
  bytes.replace(at, Utf8ToCp1251(from).size(), Utf8ToCp1251(to));
  Write(name, bytes);
}

std::int32_t WorkingFolder::Stored(const std::string& name,
                                   std::initializer_list<std::string> path) const {
  TXml document;
  document.LoadFromFile(Path(name).string());
  const TXmlNodeList* level = &document.Nodes;
  TXmlNode* node = nullptr;
  for (const std::string& step : path) {
    node = level->NodeByName(Utf8ToCp1251(step));
    if (node == nullptr) throw std::runtime_error("no element " + step + " in " + name);
    level = &node->Children;
  }
  return AsInteger(node);
}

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
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size()),
                     ok != nullptr && box->defaultButton() == ok && box->escapeButton() == ok,
                     box->frameGeometry()});
    switch (boxAnswer) {
      case BoxAnswer::ClickOk:
        ok->click();
        break;
      case BoxAnswer::PressEnter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case BoxAnswer::PressEscape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    }
    return;
  }
  if (auto* output = dynamic_cast<TOutput*>(modal)) {
    SeenReport report;
    for (int row = 0; row < output->Info->count(); ++row)
      report.lines << output->Info->item(row)->text();
    report.scrolls = output->Info->verticalScrollBar()->maximum() > 0;
    report.closeHasFocus = output->focusWidget() == output->b_close;
    report.place = output->pos();
    report.frame = output->frameGeometry();
    reports.push_back(report);
    if (closeOutput) {
      closeOutput(*output);
    } else {
      output->b_close->click();
    }
  }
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
  list->setFocus();
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

void PickWithMouse(QComboBox* list, int index) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  if (!QTest::qWaitForWindowExposed(view->window())) throw std::runtime_error("no popup");
  const QRect row = view->visualRect(list->model()->index(index, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
}

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

}  // namespace tessaly::test
