// The drop-down list and the radio group: which changes run their events.
#include <gtest/gtest.h>
#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "base/cp1251.h"
#include "base/failure.h"
#include "shell/common/qt_guard.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

TEST(DropDownList, ChangeRunsOnlyWhenTheShownTextChanges) {
  QWidget window;
  DropDownList list(&window);
  window.show();
  int changes = 0;
  QObject::connect(&list, &DropDownList::changed, [&] { ++changes; });
  list.AddItem("same");
  list.AddItem("same");
  list.AddItem(Utf8ToCp1251("другой"));
  EXPECT_EQ(list.currentIndex(), -1);  // adding entries selects none

  list.SetItemIndex(0);
  EXPECT_EQ(changes, 1);
  PickWithKeys(&list, 1);  // reads the same: the index moves, nothing runs
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(changes, 1);
  PickWithKeys(&list, 2);
  EXPECT_EQ(changes, 2);
  list.SetItemIndex(7);  // names no entry: selects none, runs nothing
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(changes, 2);
  list.SetItemIndex(2);
  EXPECT_EQ(changes, 3);
  list.SetItemText(2, "renamed");
  EXPECT_EQ(list.currentIndex(), 2);
  EXPECT_EQ(list.currentText(), "renamed");
  EXPECT_EQ(changes, 3);
  list.Clear();
  list.AddItem("only");
  EXPECT_EQ(list.currentIndex(), -1);
  list.SetItemIndex(0);
  list.SetItems({"first", "second"});  // replaces every entry and selects none
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(changes, 4);
  list.SetItemIndex(0);
  EXPECT_EQ(changes, 5);
}

// A failure in a slot ends the user's pick: the control's later event, the slots after the
// failed one and the handlers around it run no further, and the failure is reported once.
TEST(DropDownList, FailureInASlotEndsThePickAndIsReportedOnce) {
  QWidget window;
  DropDownList outer(&window);
  NumericField inner(100, &window);
  window.show();
  outer.SetItems({"first", "second"});
  outer.SetItemIndex(0);
  ModalAnswerer user;
  std::vector<std::string> ran;
  QObject::connect(&outer, &DropDownList::userPicked, &window, Carried([&] {
    ran.push_back("outer picked");
    inner.SetValue(7);
    ran.push_back("after the inner change");
  }));
  QObject::connect(&inner, &NumericField::changed, &window, Carried([&] {
    ran.push_back("inner changed");
    throw ConversionError("abc");
  }));
  QObject::connect(&inner, &NumericField::changed, &window,
                   Carried([&] { ran.push_back("second inner slot"); }));
  QObject::connect(&outer, &DropDownList::changed, &window,
                   Carried([&] { ran.push_back("outer changed"); }));

  PickWithKeys(&outer, 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer picked", "inner changed"}));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(inner.Value(), 7);

  // Nothing is left carried: the next pick, whose inner value stays 7, runs to its end.
  ran.clear();
  PickWithKeys(&outer, 0);
  EXPECT_EQ(ran,
            (std::vector<std::string>{"outer picked", "after the inner change", "outer changed"}));
  EXPECT_EQ(user.boxes.size(), 1u);
}

TEST(RadioGroup, IndexIsClampedAndClicksRunOnlyForANewMark) {
  QWidget window;
  RadioGroup group("Caption", {"a", "b", "c"}, &window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int clicks = 0;
  QObject::connect(&group, &RadioGroup::optionClicked, [&] { ++clicks; });

  group.SetItemIndex(9);
  EXPECT_EQ(group.ItemIndex(), 2);
  EXPECT_TRUE(group.Option(2)->isChecked());
  EXPECT_EQ(clicks, 1);
  group.SetItemIndex(2);
  EXPECT_EQ(clicks, 1);
  group.SetItemIndex(-5);
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_FALSE(group.Option(0)->isChecked() || group.Option(1)->isChecked() ||
               group.Option(2)->isChecked());
  EXPECT_EQ(clicks, 1);  // no option marked: no click event

  Click(group.Option(0));
  EXPECT_EQ(group.ItemIndex(), 0);
  EXPECT_EQ(clicks, 2);
  Click(group.Option(0));  // already marked
  EXPECT_EQ(clicks, 2);
  group.Option(0)->setFocus();
  QTest::keyClick(group.Option(0), Qt::Key_Down);  // the keyboard marks the next option
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace tessaly::test

namespace tessaly::test {
namespace {

// A window laid out for its controls, with the status line under them.
struct WindowWithStatus {
  WindowWithStatus() {
    auto* layout = new QVBoxLayout(&window);
    auto* content = new QWidget(&window);
    content->setFixedSize(300, 100);
    layout->addWidget(content);
    status = new StatusLine(&window);
    layout->addWidget(status);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QSize SizeAfter(const QString& message) {
    status->Announce(message);
    window.layout()->activate();
    QApplication::processEvents();
    return window.size();
  }
  QWidget window;
  StatusLine* status = nullptr;
};

// However long the message (a page pasted by mistake and quoted back), the window is never
// wider than the screen; the whole message is still its text for a screen reader.
TEST(StatusLine, ALongMessageNeverWidensItsWindowPastTheScreen) {
  WindowWithStatus shown;
  const QSize before = shown.SizeAfter(QStringLiteral("Скопировано."));
  const QString page = QStringLiteral("1234567890").repeated(3277);
  const QSize after = shown.SizeAfter(page);
  EXPECT_LE(after.width(), shown.window.screen()->availableGeometry().width());
  EXPECT_EQ(after.height(), before.height());
  EXPECT_EQ(shown.status->text(), page);
}

}  // namespace
}  // namespace tessaly::test
