// Tessaly as a user who never types anything would run it: the same start-up and main window,
// every modal box answered with OK, and the main window closed the moment it is up, the way the
// quit button closes it. What the user saw goes to the standard output, one line each (UTF-8):
//
//   BOX <caption> | <text>   a message box; in its text a line break shows as \r or \n and a
//                            backslash as \\, so that one box is always one line
//   MODAL <caption>          a modal window that is no message box (closed at once)
//   MAIN UP                  the main window has come up
//   STAYED OPEN              the close was refused (the save failed); the run then ends
//   UNCAUGHT <message>       a failure got past every handler (the program would end silently)
//
// The exit code is the program's: 0 whatever happened.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "modal_answerer.h"
#include "shell/app/application.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"

namespace {

void Print(const QString& line) {
  const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  // The run may end in a crash: every line must be out before the next step.
  std::fflush(stdout);
}

QString OnOneLine(QString text) {
  text.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  text.replace(QLatin1String("\r"), QLatin1String("\\r"));
  text.replace(QLatin1String("\n"), QLatin1String("\\n"));
  return text;
}

// What the user sees of a modal window, before the answerer answers it.
void PrintShown(QWidget& modal) {
  if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
    Print(QLatin1String("BOX ") + box->windowTitle() + QLatin1String(" | ") +
          OnOneLine(box->text()));
  } else {
    Print(QLatin1String("MODAL ") + OnOneLine(modal.windowTitle()));
  }
}

void Quit(tessaly::TMain& main) {
  main.b_quit->click();
  if (main.isVisible()) {
    Print(QStringLiteral("STAYED OPEN"));
    // Not quit(): that asks every window to close first, which would try the save once more.
    QCoreApplication::exit(0);
  }
}

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  tessaly::test::ModalAnswerer answerer;
  answerer.onShown = PrintShown;

  tessaly::Application program;
  if (program.Start()) {
    program.ShowMain();
    Print(QStringLiteral("MAIN UP"));
    QTimer::singleShot(0, &application, [&program] { Quit(program.Main()); });
    application.exec();
  }
  return 0;
}

}  // namespace

// As the program itself: whatever happened, exit code 0.
int main(int argc, char** argv) {
  try {
    return RunProgram(argc, argv);
  } catch (const std::exception& failure) {
    Print(QLatin1String("UNCAUGHT ") + QString::fromLocal8Bit(failure.what()));
  } catch (...) {
    Print(QStringLiteral("UNCAUGHT"));
  }
  return 0;
}
