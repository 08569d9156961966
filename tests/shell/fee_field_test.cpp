// The market fee field and the preference behind it: what typing forms, what it refuses, and what
// a later run reads back.
#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/controls/fee_field.h"

namespace tessaly::test {
namespace {

QString WithUserSeparator(QString text) {
  return text.replace(QLatin1Char(','), QLatin1Char(UserDecimalSeparator()));
}

struct TypedFee {
  const char* typed;           // "," stands for the user's decimal separator
  const char* shown;           // while the field keeps the focus
  std::int64_t hundredths;     // the fee the field holds
  const char* shownAfterward;  // once the field lost the focus
};

TEST(FeeField, TypingFormsAFeeAndRefusesWhatCannotBecomeOne) {
  const TypedFee cases[] = {
      {.typed = "5", .shown = "5", .hundredths = 500, .shownAfterward = "5"},
      {.typed = "5,25", .shown = "5,25", .hundredths = 525, .shownAfterward = "5,25"},
      {.typed = "5.5", .shown = "5.5", .hundredths = 550, .shownAfterward = "5,5"},
      {.typed = "99,99", .shown = "99,99", .hundredths = 9999, .shownAfterward = "99,99"},
      {.typed = "5,", .shown = "5,", .hundredths = 500, .shownAfterward = "5"},
      // A third decimal, a third digit of the whole part and letters are refused as typed.
      {.typed = "1,234", .shown = "1,23", .hundredths = 123, .shownAfterward = "1,23"},
      {.typed = "100", .shown = "10", .hundredths = 1000, .shownAfterward = "10"},
      {.typed = "-3x", .shown = "3", .hundredths = 300, .shownAfterward = "3"},
  };
  for (const TypedFee& fee : cases) {
    SCOPED_TRACE(fee.typed);
    QWidget window;
    FeeField field(&window);
    QLineEdit other(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field.setFocus();
    int changes = 0;
    QObject::connect(&field, &FeeField::changed, [&] { ++changes; });
    field.selectAll();
    QTest::keyClicks(&field, WithUserSeparator(QString::fromLatin1(fee.typed)));
    EXPECT_EQ(field.text(), WithUserSeparator(QString::fromLatin1(fee.shown)));
    EXPECT_EQ(field.Value().Hundredths(), fee.hundredths);
    EXPECT_GE(changes, 1);
    other.setFocus();
    EXPECT_EQ(field.text(), WithUserSeparator(QString::fromLatin1(fee.shownAfterward)));
  }
}

TEST(FeeField, ValueSetFromCodeIsShownAndAnnouncedOnlyWhenItChanges) {
  FeeField field(nullptr);
  int changes = 0;
  QObject::connect(&field, &FeeField::changed, [&] { ++changes; });
  field.SetValue(MarketFee::FromHundredths(1));
  EXPECT_EQ(field.text(), WithUserSeparator(QStringLiteral("0,01")));
  field.SetValue(MarketFee::FromHundredths(1));
  EXPECT_EQ(changes, 1);
}

TEST(MarketFeeSetting, KeptWithAPointAndReadBackOnlyWhenItIsAFee) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  EXPECT_EQ(StoredMarketFee().Hundredths(), 0);

  StoreMarketFee(MarketFee::FromHundredths(525));
  EXPECT_EQ(QSettings().value(QStringLiteral("market/feePercent")).toString(),
            QStringLiteral("5.25"));
  EXPECT_EQ(StoredMarketFee().Hundredths(), 525);

  for (const char* spoiled : {"100", "-5", "5,25", "abc"}) {
    QSettings().setValue(QStringLiteral("market/feePercent"), QString::fromLatin1(spoiled));
    EXPECT_EQ(StoredMarketFee().Hundredths(), 0) << spoiled;
  }
}

}  // namespace
}  // namespace tessaly::test
