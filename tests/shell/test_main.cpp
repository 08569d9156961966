// The tests run the real windows, so one application object lives for the whole run. It is made
// after the test list is known: listing the tests needs no windows.
#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "shell/app/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  // The tests answer Qt's own file dialog; a system's native one is no widget they can reach.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication application(argc, argv);
  // The user's settings are files of the run's own on every system, never the user's real ones
  // nor, on Windows, the registry, where a test could not point them to a folder.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  tessaly::InitApplication(application);
  // The tests close the main window again and again; that must not end the application.
  application.setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
