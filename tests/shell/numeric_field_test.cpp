// The numeric field's rules: the typing filter, the range, the change event and the conversion
// failure.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "calc/entry_codes.h"
#include "shell/controls/numeric_field.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// One run of the keyboard test: a starting state, the keys, and what must be left afterwards.
// changes and refusals count only what the keys cause.
struct KeystrokeCase {
  const char* title;
  std::int32_t maximum;
  std::function<void(NumericField&)> before;  // from code: no change event
  std::function<void(NumericField&)> keys;    // the user
  const char* text;
  std::int32_t value;
  int changes;
  int refusals;
};

// Sends real key events one character at a time, so each passes the typing filter and can raise
// its own change event; setText() would do neither.
void Type(NumericField& field, const char* text) {
  QTest::keyClicks(&field, QString::fromLatin1(text));
}

class NumericFieldKeys : public ::testing::TestWithParam<KeystrokeCase> {};

TEST_P(NumericFieldKeys, TextValueAndEvents) {
  const KeystrokeCase& c = GetParam();
  QWidget window;
  NumericField field(c.maximum, &window);
  window.show();
  field.setFocus();
  // Runs before the counters are attached below, so that preparing the field adds nothing to the
  // expected numbers.
  c.before(field);
  int changes = 0;
  QObject::connect(&field, &NumericField::changed, [&] { ++changes; });
  QSignalSpy refusals(&field, &NumericField::refused);

  c.keys(field);

  EXPECT_EQ(field.text().toStdString(), c.text);
  EXPECT_EQ(field.Value(), c.value);
  EXPECT_EQ(field.property("value").toInt(), c.value);
  EXPECT_EQ(changes, c.changes);
  EXPECT_EQ(refusals.count(), c.refusals);
}

// Leaves an empty field that still holds 3, since clearing the text does not touch the value. With
// 3, a kept value can be told from one reset to 0.
const auto kEmptyWith3 = [](NumericField& f) {
  f.SetValue(3);
  f.clear();
};

// Each accepted key gives one change, also when the text is then corrected. For "2000000" the
// first six keys stay in range; the seventh makes 2000000, which is replaced by 1000000 within the
// same change, hence 7. In the same way "123456789" passes its maximum only at the ninth digit.
INSTANTIATE_TEST_SUITE_P(
    Rules, NumericFieldKeys,
    ::testing::Values(
        // "-" alone keeps the value; "-5" is below the range and shows "0".
        KeystrokeCase{"MinusFiveShowsZero", kFieldMaximum, kEmptyWith3,
                      [](NumericField& f) { Type(f, "-5"); }, "0", 0, 2, 0},
        KeystrokeCase{"AboveMaximumShowsMaximum", kFieldMaximum, kEmptyWith3,
                      [](NumericField& f) { Type(f, "2000000"); }, "1000000", kFieldMaximum, 7, 0},
        KeystrokeCase{"ItemPriceMaximum", kItemPriceMaximum, kEmptyWith3,
                      [](NumericField& f) { Type(f, "123456789"); }, "100000000", kItemPriceMaximum,
                      9, 0},
        KeystrokeCase{"DeletingTheLastDigitKeepsTheValue", kFieldMaximum,
                      [](NumericField& f) { f.SetValue(5); },
                      [](NumericField& f) {
                        // The cursor goes behind the 5 so that Backspace removes it. The empty
                        // text is no number, so the value stays 5, but the text did change and one
                        // event is due.
                        QTest::keyClick(&f, Qt::Key_End);
                        QTest::keyClick(&f, Qt::Key_Backspace);
                      },
                      "", 5, 1, 0},
        KeystrokeCase{"MinusBeforeZeroStays", kFieldMaximum, [](NumericField& f) { f.SetValue(0); },
                      [](NumericField& f) {
                        // "-0" reads as 0, which is in range, so the text is not rewritten to "0".
                        QTest::keyClick(&f, Qt::Key_Home);
                        Type(f, "-");
                      },
                      "-0", 0, 1, 0},
        KeystrokeCase{"LeadingZerosStayAsTyped", kFieldMaximum, kEmptyWith3,
                      [](NumericField& f) { Type(f, "007"); }, "007", 7, 3, 0},
        KeystrokeCase{"LettersAndEnterAreRefused", kFieldMaximum,
                      [](NumericField& f) { f.SetValue(42); },
                      [](NumericField& f) {
                        // Six refusals in all: the letter, the two Enter keys, and the space, "+"
                        // and "." sent last.
                        Type(f, "a");
                        QTest::keyClick(&f, Qt::Key_Return);
                        QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
                        Type(f, " +.");
                      },
                      "42", 42, 0, 6},
        KeystrokeCase{"SecondMinusIsRefused", kFieldMaximum,
                      [](NumericField& f) { f.setText("-0"); },
                      [](NumericField& f) {
                        // Only the second minus is refused; the one already in the text came from
                        // code.
                        QTest::keyClick(&f, Qt::Key_End);
                        Type(f, "-");
                      },
                      "-0", 0, 0, 1},
        KeystrokeCase{"MinusAfterADigitIsNoNumber", kFieldMaximum,
                      [](NumericField& f) { f.SetValue(8); },
                      [](NumericField& f) {
                        // The filter looks for an earlier minus, not at the position, so this one
                        // is let through. "8-" is no number: the value stays 8 while the change is
                        // still reported.
                        QTest::keyClick(&f, Qt::Key_End);
                        Type(f, "-");
                      },
                      "8-", 8, 1, 0},
        KeystrokeCase{"PastedLettersKeepTheValue", kFieldMaximum,
                      [](NumericField& f) { f.SetValue(9); },
                      [](NumericField& f) {
                        // Pasting does not pass the key filter, so the letter gets in without a
                        // refusal. The value is kept because "9x1" cannot be read as a number.
                        QApplication::clipboard()->setText("x1");
                        QTest::keyClick(&f, Qt::Key_End);
                        QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
                      },
                      "9x1", 9, 1, 0}),
    [](const ::testing::TestParamInfo<KeystrokeCase>& info) {
      // The title becomes part of the test's name, so it may hold only letters, digits and
      // underscores and must be unique in the suite.
      return std::string(info.param.title);
    });

TEST(NumericField, NumberBeyondTheIntegerRangeIsAConversionFailure) {
  ModalAnswerer user;
  QWidget window;
  NumericField field(kFieldMaximum, &window);
  window.show();
  field.SetValue(12);
  int changes = 0;
  QObject::connect(&field, &NumericField::changed, [&] { ++changes; });
  // One more than 2147483647, the largest 32-bit integer. A number that fits but is too high gets
  // clamped; this one cannot be converted at all, so the pasted text stays, the value remains 12
  // and no change runs.
  QApplication::clipboard()->setText("2147483648");
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);

  EXPECT_EQ(field.text(), "2147483648");
  EXPECT_EQ(field.Value(), 12);
  EXPECT_EQ(changes, 0);
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Tessaly");
  EXPECT_EQ(user.boxes[0].text, "'2147483648' is not a valid integer value.");
}

TEST(NumericField, ValueFromCodeIsClampedAndReportsOnlyAChangedText) {
  NumericField field(kFieldMaximum, nullptr);
  int changes = 0;
  QObject::connect(&field, &NumericField::changed, [&] { ++changes; });
  // A new field already shows "0", so neither 0 nor -7, which is clamped to 0, alters the text and
  // no event is due.
  field.SetValue(0);
  EXPECT_EQ(changes, 0);
  field.SetValue(-7);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(field.text(), "0");
  field.SetValue(5000000);
  EXPECT_EQ(field.text(), "1000000");
  EXPECT_EQ(field.Value(), kFieldMaximum);
  EXPECT_EQ(changes, 1);
  // Puts in a text whose value is already 0. The event therefore depends on the text being
  // different, not on the number.
  field.setText("-0");
  field.SetValue(0);  // "-0" becomes "0": the shown text changed
  EXPECT_EQ(changes, 2);
}

// A number wider than its field (here the 51-pixel item price field) shows from its first digit
// unless the user is typing in the field.
struct LongNumberCase {
  const char* title;
  std::function<void(NumericField&, QLineEdit& next)> act;
  // 0 when the number must show from its first digit, 9 when the cursor must stay behind the last
  // of the nine digits.
  int cursor;
};

class NumericFieldLongNumber : public ::testing::TestWithParam<LongNumberCase> {};

TEST_P(NumericFieldLongNumber, ShowsItsFirstDigitOnceTheUserIsDone) {
  QWidget window;
  NumericField field(100000000, &window);
  field.setGeometry(0, 0, 51, 20);
  QLineEdit next(&window);
  next.setGeometry(60, 0, 51, 20);
  window.show();
  window.activateWindow();
  // Focus moves by Tab or click reach the fields only in an active window, so the test waits for
  // that before acting.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  GetParam().act(field, next);
  // The line edit works out its scrolling when it paints; without this the cursor rectangle read
  // below could still belong to the earlier view.
  field.repaint();

  EXPECT_EQ(field.text(), "100000000");
  EXPECT_EQ(field.cursorPosition(), GetParam().cursor);
  if (GetParam().cursor == 0) {  // and the view is scrolled to it: the first digit is inside
    // If the view were scrolled to the right, the cursor before the first digit would lie left of
    // the field and its x would be negative.
    EXPECT_GE(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), 0);
  }
}

const auto kTypeLongNumber = [](NumericField& f) {
  f.setFocus();
  f.clear();
  Type(f, "123456789");  // beyond the maximum: replaced by "100000000"
};

INSTANTIATE_TEST_SUITE_P(
    Rules, NumericFieldLongNumber,
    ::testing::Values(LongNumberCase{"ValueFromCode",
                                     [](NumericField& f, QLineEdit&) { f.SetValue(100000000); }, 0},
                      LongNumberCase{"ValueFromCodeWhileFocused",
                                     [](NumericField& f, QLineEdit&) {
                                       // Having the focus does not count as typing: a value set
                                       // from code still shows from its first digit.
                                       f.setFocus();
                                       f.SetValue(100000000);
                                     },
                                     0},
                      LongNumberCase{"TypedThenTabbedAway",
                                     [](NumericField& f, QLineEdit&) {
                                       kTypeLongNumber(f);
                                       QTest::keyClick(&f, Qt::Key_Tab);
                                     },
                                     0},
                      LongNumberCase{"TypedThenClickedAway",
                                     [](NumericField& f, QLineEdit& next) {
                                       kTypeLongNumber(f);
                                       QTest::mouseClick(&next, Qt::LeftButton);
                                     },
                                     0},
                      // Still typing: the cursor stays after the last digit typed.
                      LongNumberCase{"WhileTyping",
                                     [](NumericField& f, QLineEdit&) { kTypeLongNumber(f); }, 9},
                      LongNumberCase{"ContextMenuOpened",
                                     [](NumericField& f, QLineEdit&) {
                                       kTypeLongNumber(f);
                                       // A context menu takes the focus only for a while, so this
                                       // focus loss must not count as the user being done. The
                                       // event is sent directly, which gives the field the popup
                                       // reason without opening a menu.
                                       QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
                                       QApplication::sendEvent(&f, &out);
                                     },
                                     9}),
    [](const ::testing::TestParamInfo<LongNumberCase>& info) {
      return std::string(info.param.title);
    });

}  // namespace
}  // namespace tessaly::test
