#include "shell/common/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "shell/common/qt_text.h"
#include "shell/common/window_centring.h"

namespace tessaly {
namespace {

void ShowBox(QMessageBox::Icon icon, const QString& caption, const std::string& message) {
  QMessageBox box(icon, caption, ToQt(message), QMessageBox::Ok);
  // A message is shown as it is: a "<" from a file name must not turn it into markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  // Without a parent the box blocks every window of the program.
  box.setWindowModality(Qt::ApplicationModal);
  CentreWhenShown(box);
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

std::string WithFullStop(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace tessaly
