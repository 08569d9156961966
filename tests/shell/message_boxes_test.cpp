// The message boxes and the default error handler.
#include <gtest/gtest.h>

#include <new>

#include "base/cp1251.h"
#include "base/failure.h"
#include "shell/common/message_boxes.h"
#include "shell/common/qt_guard.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// The last character decides, by its code compared with the full stop's 0x2E. "/" (0x2F) and "7"
// (0x37) lie above it and get a stop; "-" (0x2D), "," (0x2C) and ")" (0x29) do not. The Cyrillic
// "а" is 0xE0 in CP1251, so it must count as a large, not a negative, value. An empty message
// stays empty.
TEST(DefaultErrorHandler, AddsAFullStopOnlyAfterACharacterAboveTheFullStop) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"abc", "abc."},
      {"Division by zero", "Division by zero."},
      {"Done.", "Done."},
      {"(see above)", "(see above)"},
      {"Stop!", "Stop!"},
      {"trailing ", "trailing "},
      {"", ""},
      {"ends in 7", "ends in 7."},
      {"ошибка", "ошибка."},
      {"a/", "a/."},
      {"a-", "a-"},
      {"a,", "a,"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithFullStop(Utf8ToCp1251(c.message)), Utf8ToCp1251(c.shown)) << c.message;
  }
}

TEST(DefaultErrorHandler, ReportsAFailureOnceInTheApplicationsBox) {
  ModalAnswerer user;
  bool after = false;
  // The false result tells the caller that the action was cut short; the exception itself does not
  // get past RunGuarded.
  const bool finished = RunGuarded([&] {
    throw ConversionError("abc");
    after = true;
  });
  EXPECT_FALSE(finished);
  EXPECT_FALSE(after);
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Tessaly");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(user.boxes[0].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(user.boxes[0].buttonCount, 1);
}

TEST(DefaultErrorHandler, ReportsAFailedAllocationAsOutOfMemory) {
  ModalAnswerer user;
  // A standard exception, not one of the program's own failures, so it shows a fixed text in place
  // of its what().
  EXPECT_FALSE(RunGuarded([] { throw std::bad_alloc(); }));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Tessaly");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(user.boxes[0].text, "Out of memory.");
}

TEST(MessageBoxes, WarningAndErrorShowTheirTextUnchanged) {
  ModalAnswerer user;
  // Escape has to be able to close these boxes, which is why the OK button must serve both as the
  // default and as the escape button.
  user.boxAnswer = ModalAnswerer::BoxAnswer::PressEscape;
  ShowWarning(Utf8ToCp1251("Не все необходимые для расчетов данные введены"));
  // Ends in a letter, yet no full stop is added: that rule belongs to the default error handler
  // and not to these two functions.
  ShowFatalError("no stop");
  ASSERT_EQ(user.boxes.size(), 2u);
  EXPECT_EQ(user.boxes[0].caption, "Warning");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Warning);
  EXPECT_EQ(user.boxes[0].text, U("Не все необходимые для расчетов данные введены"));
  EXPECT_TRUE(user.boxes[0].okIsDefaultAndEscape);
  EXPECT_EQ(user.boxes[1].caption, "Error");
  EXPECT_EQ(user.boxes[1].icon, QMessageBox::Critical);
  EXPECT_EQ(user.boxes[1].text, "no stop");
  EXPECT_EQ(user.boxes[1].buttonCount, 1);
}

}  // namespace
}  // namespace tessaly::test
