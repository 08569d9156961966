// The program's font: every text of both windows fits the place its control is given, at every
// screen density, since the font is sized in pixels like the places.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include "shell/controls/radio_group.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// The room a control gives its text, as its style lays it out.
QSize TextRoom(const QWidget& control) {
  const QStyle& style = *control.style();
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return label.intersected(box->rect()).size();
  }
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    return style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .size();
  }
  if (qobject_cast<const QRadioButton*>(&control) != nullptr) {
    QStyleOptionButton option;
    option.initFrom(&control);
    return style.subElementRect(QStyle::SE_RadioButtonContents, &option, &control).size();
  }
  if (qobject_cast<const QPushButton*>(&control) != nullptr) {
    const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    return control.size() - QSize(2 * margin, 2 * frame);
  }
  if (qobject_cast<const QLineEdit*>(&control) != nullptr) {
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    return control.size() - QSize(2 * frame, 2 * frame);
  }
  return control.contentsRect().size();
}

// The texts a control shows: its own, or its entries.
QStringList Texts(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return {label->text()};
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return {box->title()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return {button->text()};
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
    QStringList entries;
    for (int k = 0; k < list->count(); ++k) entries << list->itemText(k);
    return entries;
  }
  return {};
}

// The ink of a line centred in a room of this height, from the room's top: the font's line may
// be taller than the room where the space it keeps for accents stays empty.
std::pair<int, int> InkRows(const QFontMetrics& metrics, const QString& text, int room) {
  const int baseline = (room - metrics.height()) / 2 + metrics.ascent();
  const QRect ink = metrics.tightBoundingRect(text);
  return {baseline + ink.top(), baseline + ink.bottom()};
}

// The rows a descender may reach below its room. Windows' metrics of the narrow face (GDI's,
// which Qt takes there whatever the engine) set its baseline one row lower than FreeType's on
// Linux: the descenders of "р" and "у" in the 16-pixel labels lose their last row there, as seen
// under wine.
#ifdef _WIN32
constexpr int kDescenderRowsBelowRoom = 1;
#else
constexpr int kDescenderRowsBelowRoom = 0;
#endif

void ExpectFits(const QFontMetrics& metrics, const QString& text, QSize room,
                const std::string& name) {
  EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << name << " " << text.toStdString();
  const auto [top, bottom] = InkRows(metrics, text, room.height());
  EXPECT_GE(top, 0) << name << " " << text.toStdString();
  EXPECT_LT(bottom, room.height() + kDescenderRowsBelowRoom) << name << " " << text.toStdString();
}

void ExpectEveryTextFits(const QWidget& window) {
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const QFontMetrics metrics(control->font());
    const QSize room = TextRoom(*control);
    const std::string name = control->objectName().toStdString();
    for (const QString& text : Texts(*control)) ExpectFits(metrics, text, room, name);
    // The digits show whole in height; a number wider than its field (seven digits in the
    // 31-pixel t2_c) shows from its first digit.
    if (qobject_cast<const QLineEdit*>(control) != nullptr) {
      const auto [top, bottom] = InkRows(metrics, QStringLiteral("0123456789"), room.height());
      EXPECT_GE(top, 0) << name;
      EXPECT_LT(bottom, room.height()) << name;
    }
  }
}

TEST(ProgramFont, EveryTextOfBothWindowsFitsItsPlace) {
  WorkingFolder folder;
  ModalAnswerer user;
  RunningProgram program;
  ASSERT_TRUE(program.started);
  TMain& main = program.Main();
  // Not smaller than 8 points at 96 dots per inch.
  EXPECT_GE(QFontInfo(main.font()).pixelSize(), 11);
  ExpectEveryTextFits(main);

  Click(Named<RadioGroup>(main, "ptg")->Option(2));  // the longest report: with packing
  Click(Named<QPushButton>(main, "b_calc"));
  ASSERT_EQ(user.reports.size(), 1u);
  const QListWidget& info = *program.Output().Info;
  const QFontMetrics metrics(info.font());
  EXPECT_LE(metrics.height(), 18);  // the height of a row
  for (const QString& line : user.reports[0].lines) {
    EXPECT_LE(metrics.horizontalAdvance(line), info.viewport()->width()) << line.toStdString();
  }
  ExpectEveryTextFits(program.Output());
}

}  // namespace
}  // namespace tessaly::test
