// The accessible interfaces the program gives its controls, asked in-process as the AT-SPI
// bridge asks them. The screen reader test (tests/accessibility) asks them over the bus.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "shell/accessibility/accessible_text_widget.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/history/form_history.h"
#include "shell/overview/form_overview.h"
#include "shell/plan/form_plan.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// Ends the test program when what it watches has not returned in time: a call that hangs fails
// its one test instead of holding up the suite.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, const char* what)
      : thread_([this, limit, what] {
          std::unique_lock lock(mutex_);
          // The predicate is tested before the first wait as well as after each wake-up, so a
          // finish signalled before this thread got here is not missed and a spurious wake-up does
          // not count as one.
          if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "%s did not return in %lld s\n", what,
                         static_cast<long long>(limit.count()));
            // A hung call cannot be stopped from another thread, so the whole process ends; the
            // line on stderr is what tells which call it was.
            std::abort();
          }
        }) {}
  // Runs on every way out of the watched scope, an early return by a failed ASSERT included. The
  // flag is set under the mutex, so the thread cannot miss it between its test and its wait. The
  // join is required: destroying a thread that is still joinable terminates the program.
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    finished_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  // Declared last because the thread starts in the constructor and uses the three members above,
  // which must be initialised by then.
  std::thread thread_;
};

// Each test gets a program of its own. Members are destroyed in reverse order, so the program goes
// before the answerer and the folder it was started with.
class Accessibility : public ::testing::Test {
 protected:
  WorkingFolder folder;
  ModalAnswerer user;
  std::unique_ptr<RunningProgram> program;

  void SetUp() override {
    program = std::make_unique<RunningProgram>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test calls Main() on a
    // program that did not start.
    ASSERT_TRUE(program->started);
  }
  TMain& Main() { return program->Main(); }
  // Throws where a test would use ASSERT_NE, since the fatal assertions work only in functions
  // that return void. GoogleTest reports the exception as a failure of the running test.
  static QAccessibleInterface* Of(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr) throw std::runtime_error("no accessible interface");
    return found;
  }
  QAccessibleInterface* Of(const char* name) { return Of(Named<QWidget>(Main(), name)); }
};

TEST_F(Accessibility, PanelsAreGroupingsNamedByTheirCraftType) {
  EXPECT_EQ(Of(&Main())->role(), QAccessible::Window);
  const auto* ctg = Named<RadioGroup>(Main(), "ctg");
  for (int type = 0; type < 2; ++type) {
    QAccessibleInterface* panel = Of(type == 0 ? "t1g" : "t2g");
    EXPECT_EQ(panel->role(), QAccessible::Grouping) << type;
    // The expected name is read from the radio button itself, so the panel and its option have to
    // agree whatever the wording is.
    EXPECT_EQ(panel->text(QAccessible::Name), ctg->Option(type)->text()) << type;
  }
}

TEST_F(Accessibility, NumericFieldShowsItsWholeNumberAsOneRun) {
  for (const char* name : {"s1p", "c1p", "t1_c", "t2_p"}) {
    SCOPED_TRACE(name);
    auto* field = Named<QLineEdit>(Main(), name);
    QAccessibleInterface* accessible = Of(field);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = static_cast<int>(field->text().size());
    EXPECT_EQ(accessible->text(QAccessible::Value), field->text());
    EXPECT_EQ(text->text(0, text->characterCount()), field->text());
    // The first character, the last one and the position after it must all report the same run.
    // For "150" the offsets are 0, 2 and 3, and each has to give 0 to 3.
    for (int offset : {0, length - 1, length}) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << offset;
      EXPECT_EQ(end, length) << offset;
    }
    EXPECT_TRUE(accessible->relations(QAccessible::Label).isEmpty());
    EXPECT_TRUE(accessible->state().editable);
  }
}

TEST_F(Accessibility, DropDownListIsNamedByItsLabelAndReadsItsShownEntry) {
  auto* t1_m = Named<DropDownList>(Main(), "t1_m");
  QAccessibleInterface* accessible = Of(t1_m);
  EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
  EXPECT_EQ(accessible->text(QAccessible::Name), U("Материал"));
  EXPECT_TRUE(accessible->relations(QAccessible::Label).isEmpty());
  ASSERT_EQ(accessible->childCount(), 1);
  EXPECT_EQ(accessible->child(0)->object(), t1_m->view());

  // Entry 1 is picked first, so that going back to entry 0 is a real change; value, text and
  // selection must follow both picks through the same interface.
  for (const auto& [index, shown] : {std::pair{1, "Soul Ore"}, std::pair{0, "Crystal"}}) {
    PickWithKeys(t1_m, index);
    EXPECT_EQ(accessible->text(QAccessible::Value), U(shown));
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), U(shown));
    int start = -1;
    int end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    // One selection as long as the text means that the whole shown entry counts as selected.
    EXPECT_EQ(end - start, text->characterCount());
  }
}

// A screen reader joins the selected text of the controls around the one it presents.
TEST_F(Accessibility, DropDownListHasNoSelectedTextWithoutTheFocus) {
  auto* rtl = Named<DropDownList>(Main(), "rtl");
  auto* s1p = Named<QLineEdit>(Main(), "s1p");
  // The list gets the focus and then loses it, so a selection left over from its time with the
  // focus would show up below.
  rtl->setFocus();
  s1p->setFocus();
  ASSERT_TRUE(s1p->hasFocus());
  QAccessibleInterface* accessible = Of(rtl);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->selectionCount(), 0);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  // Asking for a selection that does not exist has to give an empty range; the value and the name
  // must still answer without the focus.
  EXPECT_EQ(start, end);
  EXPECT_EQ(accessible->text(QAccessible::Value), rtl->currentText());
  EXPECT_EQ(accessible->text(QAccessible::Name), U("Рецепт"));
}

// The tooltip that tells the overview's keys is not presented on focus.
TEST_F(Accessibility, RecipeListDescribesTheOverviewsShortcut) {
  const QString description = Of("rtl")->text(QAccessible::Description);
  EXPECT_TRUE(
      description.contains(QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText)))
      << description.toStdString();
  // The list's description and the tooltip of "rtg" have to stay the same text.
  EXPECT_EQ(description, Named<QWidget>(Main(), "rtg")->toolTip());
}

// Every query of a control's text answers, with a piece of its text; the line at the caret is
// the whole text.
void AskEveryTextQuery(QWidget* control) {
  using Query =
      QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
  // Held as member pointers so that one set of checks serves all three; in a failure's trace,
  // query 0 is before, 1 is at and 2 is after.
  const Query queries[] = {&QAccessibleTextInterface::textBeforeOffset,
                           &QAccessibleTextInterface::textAtOffset,
                           &QAccessibleTextInterface::textAfterOffset};
  const QAccessible::TextBoundaryType boundaries[] = {
      QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
      QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(accessible, nullptr);
  // The program's own: Qt 6.4's line edit spins for ever when asked for the word or sentence at
  // the end of its text.
  ASSERT_NE(dynamic_cast<AccessibleTextWidget*>(accessible), nullptr);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  const QString shown = text->text(0, text->characterCount());
  // Goes one step past the text at both ends. For "150" the offsets run from -1 to 4, which with
  // three queries and six boundaries makes 108 calls.
  for (int offset = -1; offset <= shown.size() + 1; ++offset) {
    for (std::size_t query = 0; query < std::size(queries); ++query) {
      for (QAccessible::TextBoundaryType boundary : boundaries) {
        SCOPED_TRACE(testing::Message()
                     << "query " << query << " boundary " << boundary << " offset " << offset);
        // Starts at -2, a value no proper answer has, so that a query which leaves its outputs
        // untouched fails the checks for -1 below.
        int start = -2;
        int end = -2;
        const QString found = (text->*queries[query])(offset, boundary, &start, &end);
        // A negative start means there is no such piece: both ends must then be exactly -1 and the
        // text empty.
        if (start < 0) {
          EXPECT_EQ(start, -1);
          EXPECT_EQ(end, -1);
          EXPECT_TRUE(found.isEmpty());
        } else if (shown.isEmpty()) {
          EXPECT_EQ(end, 0);  // the one empty line
          EXPECT_TRUE(found.isEmpty());
        } else {
          // A piece that was found is never empty, stays within the text and matches the range
          // reported with it.
          EXPECT_LT(start, end);
          EXPECT_LE(end, shown.size());
          EXPECT_EQ(found, shown.mid(start, end - start));
        }
      }
    }
  }
  // An offset of -1 has to answer like the two ends of the text here, with the whole line and not
  // with "no such piece".
  for (int offset : {0, static_cast<int>(shown.size()), -1}) {
    int start = -2;
    int end = -2;
    EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), shown);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, shown.size());
  }
}

// The editable texts and the drop-down lists of a window, each asked every query; gives how many.
int AskEveryTextOf(QWidget& window) {
  QList<QWidget*> controls;
  for (auto* field : window.findChildren<QLineEdit*>()) controls << field;
  for (auto* list : window.findChildren<QComboBox*>()) {
    // An editable combo box is left out because its inner line edit is a child widget that the
    // loop above has already found.
    if (!list->isEditable()) controls << list;
  }
  for (QWidget* control : controls) {
    SCOPED_TRACE(window.objectName().toStdString() + " " + control->objectName().toStdString());
    AskEveryTextQuery(control);
  }
  return static_cast<int>(controls.size());
}

TEST_F(Accessibility, EveryTextQueryOfEveryEditableTextOfEveryWindowAnswers) {
  user.leavesOtherWindows = true;
  // Lives until the test returns, so the ten seconds cover the walks through all four windows
  // together.
  const Watchdog watchdog(std::chrono::seconds(10), "a text query");
  struct Window {
    const char* name;
    std::function<int()> walk;
    // Keeps a window from passing merely because the search found few controls or none to ask.
    int controls;  // at least
  };
  const Window windows[] = {
      {"main", [this] { return AskEveryTextOf(Main()); }, 18 + 3},
      {"overview",
       [this] {
         int asked = 0;
         // The visitor must exist before the window is shown: it does its asking while
         // ShowOverview is still running, and `asked` is read only after that call has returned.
         // The plan and the history below work the same way.
         ModalVisitor<TOverview> visitor([&](TOverview& overview) {
           // Gives the field characters to walk through, with a comma between the digits for the
           // word and sentence queries.
           Named<QLineEdit>(overview, "o_fee")->setText(QStringLiteral("2,5"));
           asked = AskEveryTextOf(overview);
         });
         Main().ShowOverview();
         EXPECT_EQ(visitor.visits, 1);
         return asked;
       },
       3},
      {"plan",
       [this] {
         int asked = 0;
         ModalVisitor<TPlan> visitor([&](TPlan& plan) { asked = AskEveryTextOf(plan); });
         Main().ShowPlan(0, &Main());
         EXPECT_EQ(visitor.visits, 1);
         return asked;
       },
       3},
      {"history",
       [this] {
         int asked = 0;
         ModalVisitor<THistory> visitor(
             [&](THistory& history) { asked = AskEveryTextOf(history); });
         Main().ShowHistory(0, &Main());
         EXPECT_EQ(visitor.visits, 1);
         return asked;
       },
       2},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    EXPECT_GE(window.walk(), window.controls);
  }
}

// Compares the accessible view of the results with the lines the answerer recorded, then refills
// the window to see that the interface follows.
TEST_F(Accessibility, ReportIsTheResultsWindowsDescriptionAndItsLinesAreDisabled) {
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(user.reports.size(), 1u);
  TOutput& output = program->Output();
  QStringList shown;
  for (const QString& line : user.reports[0].lines) {
    // Blank lines are dropped and the others trimmed: "  a", "" and "b" are expected as "a" and
    // "b" joined by one line break.
    if (!line.trimmed().isEmpty()) shown << line.trimmed();
  }
  EXPECT_EQ(Of(&output)->text(QAccessible::Description), shown.join(QLatin1Char('\n')));

  QAccessibleInterface* info = Of(output.Info);
  EXPECT_TRUE(info->state().disabled);
  ASSERT_EQ(info->childCount(), output.Info->count());
  for (int row = 0; row < info->childCount(); ++row) {
    QAccessibleInterface* line = info->child(row);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    // A line's own name keeps the item's text as it is, unlike the trimmed lines of the
    // description.
    EXPECT_EQ(line->text(QAccessible::Name), output.Info->item(row)->text());
    EXPECT_EQ(line->parent(), info);
    // Parent and index must lead back to where the line was fetched from, so that a client can
    // walk the tree in both directions.
    EXPECT_EQ(info->indexOfChild(line), row);
    EXPECT_TRUE(line->state().disabled) << row;
    EXPECT_FALSE(line->state().focusable) << row;
    EXPECT_FALSE(line->state().selectable) << row;
  }

  // A shorter report leaves the lines past its end without an interface.
  output.Clear();
  output.AddResultLine("x");
  // `info` was fetched before the window was cleared, so the count has to come from the list as it
  // is now.
  EXPECT_EQ(info->childCount(), 1);
  EXPECT_EQ(info->child(1), nullptr);
  EXPECT_EQ(Of(&output)->text(QAccessible::Description), U("x"));
}

}  // namespace
}  // namespace tessaly::test
