#include "shell/common/message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <new>

#include "shell/common/qt_text.h"
#include "shell/common/window_centring.h"

namespace tessaly {
namespace {

// A box of one of the program's kinds, with a text shown as it is: a "<" from a file name must
// not turn it into markup.
void PrepareBox(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  // Without a parent the box blocks every window of the program.
  box.setWindowModality(Qt::ApplicationModal);
  CentreWhenShown(box);
}

void ShowBox(QMessageBox::Icon icon, const QString& caption, const std::string& message,
             const QString& informative = QString()) {
  QMessageBox box(icon, caption, ToQt(message), QMessageBox::Ok);
  box.setInformativeText(informative);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  PrepareBox(box);
  box.exec();
}

}  // namespace

void ShowFatalError(const std::string& message) {
  ShowBox(QMessageBox::Critical, QStringLiteral("Error"), message);
}

void ShowWarning(const std::string& message) {
  ShowBox(QMessageBox::Warning, QStringLiteral("Warning"), message);
}

void ShowDefaultError(const std::string& message) {
  ShowBox(QMessageBox::Critical, QCoreApplication::applicationName(), WithFullStop(message));
}

std::string DefaultErrorText(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "Out of memory";
  // Failure and the rare library exception alike: the user sees the message and goes on.
  return failure.what();
}

FailedSaveAnswer AskAfterFailedSave(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  ToQt(WithFullStop(message)));
  box.setInformativeText(
      UiText("Настройки не сохранены. Повторить сохранение, закрыть программу без "
             "сохранения (config.xml останется прежним) или вернуться к работе?"));
  QPushButton* retry = box.addButton(UiText("Повторить"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(UiText("Закрыть без сохранения"), QMessageBox::DestructiveRole);
  QPushButton* stay = box.addButton(UiText("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(stay);
  box.setEscapeButton(stay);
  PrepareBox(box);
  box.exec();
  if (box.clickedButton() == retry) return FailedSaveAnswer::Retry;
  if (box.clickedButton() == discard) return FailedSaveAnswer::CloseWithoutSaving;
  return FailedSaveAnswer::Stay;
}

void ShowSettingsCannotBeSaved(const std::string& message, const std::string& consequences) {
  ShowBox(QMessageBox::Warning, QCoreApplication::applicationName(), WithFullStop(message),
          ToQt(consequences));
}

void ShowHistoryNotice(const std::string& message) {
  ShowBox(QMessageBox::Warning, QCoreApplication::applicationName(), message);
}

void KeepTitleWhole(QMessageBox& box) {
  // The frame's icon and its buttons (close, and the ones a window manager adds), each about as
  // wide as the title bar is high.
  constexpr int kFrameControls = 5;
  const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
  const int width =
      title.horizontalAdvance(box.windowTitle()) + kFrameControls * 2 * title.height();
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

std::string WithFullStop(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace tessaly
