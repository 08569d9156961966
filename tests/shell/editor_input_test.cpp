// Every editor of every window takes what a user may paste or type (a number past the integer
// range, a negative one, letters, nothing, a 5 MB line) by Ctrl+V, by keys and by its context
// menu's "Paste", and comes out of it alive: the main window's fields with the default error
// handler's box, the added windows' editors with a sentence on their window's status line and
// the number they held, without a box.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "added_windows_test.h"
#include "calc/entry_codes.h"
#include "overview_actions.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/history/form_history.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/plan/form_plan.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

enum class Way { CtrlV, Keys, MenuPaste };

// What the numeric field's rules leave as its value: the number it held, 0, or its maximum.
enum class Kept { Before, Zero, Maximum };

struct InputCase {
  const char* title;
  Way way;
  QString text;
  Kept kept;
  bool failsInMain;  // the main window's default error handler reports it
  bool toldInAdded;  // every added window's editor says what is wrong
};

// Digits and more digits: past every range, and past the line edit's own length limit.
QString FiveMegabyteLine() {
  return QStringLiteral("1234567890").repeated(500000);
}

std::vector<InputCase> Cases() {
  std::vector<InputCase> cases;
  for (const Way way : {Way::CtrlV, Way::MenuPaste}) {
    cases.push_back({"3000000000", way, QStringLiteral("3000000000"), Kept::Before, true, true});
    cases.push_back({"-1", way, QStringLiteral("-1"), Kept::Zero, false, false});
    cases.push_back({"abc", way, QStringLiteral("abc"), Kept::Before, false, true});
    cases.push_back({"nothing", way, QString(), Kept::Before, false, false});
    cases.push_back({"5 MB", way, FiveMegabyteLine(), Kept::Before, true, true});
  }
  // Typed, a number is brought into range at every digit and a letter is refused.
  cases.push_back(
      {"3000000000", Way::Keys, QStringLiteral("3000000000"), Kept::Maximum, false, false});
  cases.push_back({"-1", Way::Keys, QStringLiteral("-1"), Kept::Zero, false, false});
  cases.push_back({"abc", Way::Keys, QStringLiteral("abc"), Kept::Before, false, false});
  return cases;
}

// Opens the field's context menu as the menu key does and clicks its "Paste"; with nothing to
// paste the entry is disabled and the menu is closed.
void PasteFromMenu(QLineEdit& field) {
  const QPoint at = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, field.mapToGlobal(at));
  QApplication::sendEvent(&field, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  // Known by its place in Qt's menu (undo, redo, a line, cut, copy, paste), whatever the language
  // of its text, which leaves out the keys where a window has a shortcut of its own for them.
  constexpr qsizetype kPastePlace = 5;
  ASSERT_GT(menu->actions().size(), kPastePlace);
  QAction* paste = menu->actions()[kPastePlace];
  if (!paste->isEnabled()) {
    menu->close();
    return;
  }
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
}

// The user puts the text into the focused field, its whole text selected first.
void Enter(QLineEdit& field, const InputCase& c) {
  QApplication::clipboard()->setText(c.text);
  // The field opens with its text unselected when it takes the focus: first the focus.
  if (QApplication::activeWindow() != field.window()) {
    EXPECT_TRUE(Activate(*field.window()));
  }
  field.setFocus();
  field.selectAll();
  switch (c.way) {
    case Way::CtrlV:
      QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::Keys:
      QTest::keyClicks(&field, c.text);
      break;
    case Way::MenuPaste:
      PasteFromMenu(field);
      break;
  }
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::int32_t Expected(Kept kept, std::int32_t before, std::int32_t maximum) {
  switch (kept) {
    case Kept::Before:
      return before;
    case Kept::Zero:
      return 0;
    case Kept::Maximum:
      return maximum;
  }
  return before;
}

std::string Where(const QLineEdit& field, const InputCase& c) {
  static const char* const kWays[] = {"Ctrl+V", "typed", "the menu's Paste"};
  return field.objectName().toStdString() + ": " + c.title + " by " +
         kWays[static_cast<int>(c.way)];
}

class EditorInput : public AddedWindowsTest {
 protected:
  // Every case into every field the window shows, each field alive afterwards; the window's
  // status line, where it has one, has said something for each case an added window tells.
  void EnterIntoEveryField(QWidget& window, const std::function<void(QLineEdit&)>& check = {}) {
    auto* status = window.findChild<StatusLine*>();
    for (QLineEdit* found : window.findChildren<QLineEdit*>()) {
      if (!found->isVisible() || found->isReadOnly()) continue;
      QPointer<QLineEdit> field = found;
      for (const InputCase& c : Cases()) {
        if (status != nullptr) status->clear();
        Enter(*field, c);
        ASSERT_FALSE(field.isNull()) << Where(*found, c);
        if (status != nullptr && c.toldInAdded) {
          EXPECT_FALSE(status->text().isEmpty()) << Where(*field, c);
        }
        if (check) check(*field);
      }
    }
  }

  // The same in the window that Ctrl and the key open from the main window; no message box
  // comes up on the way.
  template <class Window>
  void EnterIntoEveryFieldOf(Qt::Key key) {
    Start();
    ModalVisitor<Window> visitor([&](Window& window) { EnterIntoEveryField(window); });
    QTest::keyClick(&Main(), key, Qt::ControlModifier);
    EXPECT_EQ(visitor.visits, 1);
    EXPECT_TRUE(user.boxes.empty());
  }
};

// Under wine each box takes about 2 s to come and go, whatever the text: four in each of the 18
// fields pass the time a window test has. There the cases with a box run in the first field of
// each panel, and every other case in every field.
#ifdef _WIN32
constexpr bool kBoxesInEveryField = false;
#else
constexpr bool kBoxesInEveryField = true;
#endif

// The main window's fields keep the box of the default error handler, shown from inside their
// own edit: they live for the whole run, so the box's change of focus cannot take them away.
TEST_F(EditorInput, MainWindowFieldsReportWhatFailsAndSurviveTheBox) {
  Start();
  auto* craftType = Named<RadioGroup>(Main(), "ctg");
  QSet<QString> fields;
  for (const int panel : {0, 1}) {
    craftType->SetItemIndex(panel);
    bool firstOfPanel = true;
    for (NumericField* found : Main().findChildren<NumericField*>()) {
      if (!found->isVisible() || fields.contains(found->objectName())) continue;
      fields.insert(found->objectName());
      QPointer<NumericField> field = found;
      const bool boxes = kBoxesInEveryField || firstOfPanel;
      firstOfPanel = false;
      for (const InputCase& c : Cases()) {
        if (c.failsInMain && !boxes) continue;
        field->SetValue(5);
        user.boxes.clear();
        Enter(*field, c);
        ASSERT_FALSE(field.isNull()) << Where(*found, c);
        EXPECT_EQ(field->Value(), Expected(c.kept, 5, field->Maximum())) << Where(*field, c);
        ASSERT_EQ(user.boxes.size(), c.failsInMain ? 1u : 0u) << Where(*field, c);
        if (c.failsInMain) {
          EXPECT_TRUE(
              user.boxes[0].text.endsWith(QStringLiteral("' is not a valid integer value.")))
              << Where(*field, c);
        }
      }
    }
  }
  EXPECT_EQ(fields.size(), 18);
}

// F2 on a price, the text put in, then Enter: the price is the number the field took, or the
// one it held; the sentence names the field.
TEST_F(EditorInput, OverviewPriceEditorTellsWhatItDoesNotTakeAndKeepsThePrice) {
  Start();
  QStringList failures;
  ModalVisitor<TOverview> visitor([&](TOverview& overview) {
    QTableView* table = Named<QTableView>(overview, "o_table");
    auto* status = Named<StatusLine>(overview, "o_status");
    for (const InputCase& c : Cases()) {
      TypePrice(overview, "Soulshot", "7");
      table->setCurrentIndex(
          table->model()->index(RowOf(overview, "Soulshot"), OverviewModel::UnitPriceColumn));
      QTest::keyClick(table, Qt::Key_F2);
      QPointer<NumericField> editor = table->findChild<NumericField*>(QStringLiteral("o_price"));
      ASSERT_FALSE(editor.isNull()) << c.title;
      status->clear();
      Enter(*editor, c);
      ASSERT_FALSE(editor.isNull()) << c.title;
      if (c.toldInAdded) {
        EXPECT_TRUE(status->text().startsWith(U("Цена 1, а., Soulshot D: "))) << Where(*editor, c);
        EXPECT_TRUE(status->text().endsWith(U(" Остаётся 7."))) << Where(*editor, c);
      }
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      const QString price = table->model()
                                ->index(RowOf(overview, "Soulshot"), OverviewModel::UnitPriceColumn)
                                .data()
                                .toString();
      EXPECT_EQ(price, QString::number(Expected(c.kept, 7, kFieldMaximum))) << Where(*editor, c);
    }
  });
  QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(visitor.visits, 1);
  EXPECT_TRUE(user.boxes.empty());
}

TEST_F(EditorInput, OverviewFieldsAnswerOnTheStatusLine) {
  EnterIntoEveryFieldOf<TOverview>(Qt::Key_O);
}

TEST_F(EditorInput, PlanEntriesAnswerOnTheStatusLine) {
  EnterIntoEveryFieldOf<TPlan>(Qt::Key_P);
}

TEST_F(EditorInput, HistoryWindowFieldsAnswerOnTheStatusLine) {
  EnterIntoEveryFieldOf<THistory>(Qt::Key_H);
}

}  // namespace
}  // namespace tessaly::test
