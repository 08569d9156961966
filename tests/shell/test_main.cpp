// The tests run the real windows, so one application object lives for the whole run. It is made
// after the test list is known: listing the tests needs no windows.
#include <gtest/gtest.h>
#include <QApplication>

#include "shell/app/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  // The tests close the main window again and again; that must not end the application.
  application.setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
