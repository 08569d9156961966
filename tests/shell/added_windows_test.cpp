/*
 * SetUp redirects per-user INI settings before Start launches the program and activates its
 * window.
 */
#include "added_windows_test.h"

#include <QSettings>

namespace tessaly::test {

void AddedWindowsTest::SetUp() {
  ASSERT_TRUE(settingsFolder.isValid());
  // QSettings objects constructed before this call keep their old path.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
  user.leavesOtherWindows = true;
}

void AddedWindowsTest::Start() {
  ProgramTest::Start();
  ASSERT_TRUE(Activate(Main()));
}

}  // namespace tessaly::test
