// A test of the added windows on the running program: their preferences go to a folder of the
// test's, never to the user's own, and the test works and closes the windows itself.
#pragma once

#include <QTemporaryDir>

#include "shell_test_support.h"

namespace tessaly::test {

class AddedWindowsTest : public ProgramTest {
 protected:
  void SetUp() override;
  // Starts the program and gives its main window the keys.
  void Start();

  QTemporaryDir settingsFolder;
};

}  // namespace tessaly::test
