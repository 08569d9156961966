// The road of one calculation: entries typed by the user, the click, the lines in the results
// window, and the results window itself.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "calc/entry_codes.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/radio_group.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// Report lines as written under Russian settings, with the user's own decimal separator.
QStringList Expected(std::initializer_list<const char*> lines) {
  // Swaps every comma in a line, not only those inside numbers, so a comma used as punctuation in
  // an expected line would change too wherever the separator is not a comma.
  QStringList result;
  for (const char* line : lines) result << U(line).replace(',', QLocale::system().decimalPoint());
  return result;
}

// 1000 crystals at 6 a craft allow 166 crafts: 996 crystals, 3320 ore and 24900 units. The batch
// costs 99600 + 33200 + 500 for travel = 133300, while the cost of one unit leaves travel out:
// (600 + 200) / 150 = 5,33.
const std::initializer_list<const char*> kBatchLines = {
    "Рецепт: 6 Crystal: D Grade + 20 Soul Ore = 150 Soulshot: D Grade",
    "Для крафта понадобится 996 Crystal: D Grade и 3320 Soul Ore.",
    "Количество Soulshot: D Grade которое можно получить: 24900",
    "",
    "Цена 1 Soulshot: D Grade: 7а.",
    "Себестоимость 1 Soulshot: D Grade: 5,33а.",
    "Прибыль с 1 Soulshot: D Grade: 1,67а.",
    "",
    "Цена партии: 174,3к.",
    "Себестоимость партии: 133,3к.",
    "Прибыль c партии: 41к.",
};

// These lines follow the 11 batch lines when packs of 300 are chosen. 24900 / 300 gives 83 packs
// with one rope each; a pack sells at 300 × 7 + 2000 = 4100 and costs 1600 + 2000 = 3600, and the
// totals are 83 times those.
const std::initializer_list<const char*> kPackLines = {
    "",
    "Выбрана упаковка в пакеты по 300 штук.",
    "Всего получится 83 пакетов.",
    "Для упаковки понадобится 24900 Soulshot: D Grade и 83 Rope of Magic: D Grade.",
    "",
    "Цена 1 упаковки: 4,1к.",
    "Себестоимость 1 упаковки: 3,6к.",
    "Прибыль с 1 упаковки: 0,5к.",
    "",
    "Цена партии: 340,3к.",
    "Себестоимость партии: 298,8к.",
    "Прибыль c партии: 41,5к.",
};

class Calculation : public ProgramTest {
 protected:
  // The settings file holds other prices, so that every entry of the example is typed.
  void StartWithOtherPrices() {
    // The edits come before Start() so that the program starts with the changed file.
    folder.Edit("config.xml", "<count>1000</count>", "<count>3</count>");
    folder.Edit("config.xml", "<soul_ore>10</soul_ore>", "<soul_ore>99</soul_ore>");
    folder.Edit("config.xml", "<travel>500</travel>", "<travel>1</travel>");
    // Three prices share the tag <d>, so each edit finds its own by the old value; the new value 1
    // matches none of the later searches.
    folder.Edit("config.xml", "<d>100</d>", "<d>1</d>");
    folder.Edit("config.xml", "<d>2000</d>", "<d>1</d>");
    folder.Edit("config.xml", "<d>7</d>", "<d>1</d>");
    Start();
  }
  void Type(const char* name, const char* text) {
    Retype(Named<QLineEdit>(Main(), name), QString::fromLatin1(text));
  }
  // Enters every figure that StartWithOtherPrices() replaced except the rope price, which a test
  // of packs has to type into r1p itself.
  void TypeTheExample() {
    Click(Named<RadioGroup>(Main(), "ctg")->Option(IndexOf(CraftType::FromMaterial)));
    PickWithKeys(Named<DropDownList>(Main(), "t1_m"), IndexOf(MaterialBox::Crystals));
    Type("t1_c", "1000");
    Type("c1p", "100");
    Type("o1p", "10");
    Type("s1p", "7");
    Type("t1p", "500");
  }
};

TEST_F(Calculation, BatchExampleFromTypedEntries) {
  StartWithOtherPrices();
  TypeTheExample();
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(user.reports.size(), 1u);
  EXPECT_EQ(user.reports[0].lines, Expected(kBatchLines));
  EXPECT_TRUE(user.boxes.empty());
  EXPECT_FALSE(program->Output().isVisible());
}

TEST_F(Calculation, PackExampleFillsAllRowsWithoutScrolling) {
  StartWithOtherPrices();
  TypeTheExample();
  Click(Named<RadioGroup>(Main(), "ptg")->Option(IndexOf(PackType::PacksOf300)));
  Type("r1p", "2000");
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(user.reports.size(), 1u);
  QStringList expected = Expected(kBatchLines);
  expected << Expected(kPackLines);
  EXPECT_EQ(user.reports[0].lines, expected);
  // 11 batch lines and 12 pack lines.
  EXPECT_EQ(user.reports[0].lines.size(), 23);
  EXPECT_FALSE(user.reports[0].scrolls);
  EXPECT_TRUE(user.reports[0].closeHasFocus);
}

// A zero amount counts as not entered. The warning comes before the results are touched: no second
// report opens, and the list still holds the 11 lines of the first.
TEST_F(Calculation, IncompleteEntriesWarnAndKeepThePreviousReport) {
  StartWithOtherPrices();
  TypeTheExample();
  Click(Named<QPushButton>(Main(), "b_calc"));
  Type("t1_c", "0");
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Warning");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Warning);
  EXPECT_EQ(user.boxes[0].text, U("Не все необходимые для расчетов данные введены."));
  EXPECT_EQ(user.reports.size(), 1u);
  EXPECT_EQ(program->Output().Info->count(), 11);
}

// Recipe 0 is the selected one, and its product of 150 becomes 0. The first line is already in the
// list when the calculation stops with a message box, so the results window never opens, yet the
// main window stays up.
TEST_F(Calculation, RecipeWithoutProductEndsTheReportAfterItsFirstLine) {
  folder.Edit("recipes.xml", "<product>150</product>", "<product>0</product>");
  program = std::make_unique<RunningProgram>();
  ASSERT_TRUE(program->started);
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Tessaly");
  EXPECT_TRUE(user.reports.empty());
  EXPECT_EQ(program->Output().Info->count(), 1);
  EXPECT_TRUE(Main().isVisible());
}

// The index -1 passes through the start unhindered and fails only at the click, before any report
// is shown.
TEST_F(Calculation, NoRecipeSelectedIsAListIndexFailure) {
  folder.Edit("config.xml", "<recipe>0</recipe>", "<recipe>-1</recipe>");
  program = std::make_unique<RunningProgram>();
  ASSERT_TRUE(program->started);
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(user.boxes.size(), 1u);
  // A message that ends in ")" gets no full stop.
  EXPECT_EQ(user.boxes[0].text, "List index out of bounds (-1)");
  EXPECT_TRUE(user.reports.empty());
}

TEST_F(Calculation, ResultsWindowClosesEveryWayAndComesBackWhereItWasLeft) {
  program = std::make_unique<RunningProgram>();
  ASSERT_TRUE(program->started);
  TOutput& output = program->Output();
  EXPECT_EQ(output.windowTitle(), U("Результаты расчета"));
  EXPECT_FALSE(output.Info->isEnabled());
  EXPECT_EQ(output.Info->selectionMode(), QAbstractItemView::NoSelection);
  // Room for the longest report here, 23 rows, at 18 pixels a row.
  EXPECT_GE(output.Info->contentsRect().height(), 23 * 18);
  EXPECT_FALSE(output.windowFlags() & Qt::WindowMaximizeButtonHint);

  // Each closing runs while its report is open. The second also moves the window, after its place
  // was recorded, so the shift of (17, 23) first shows in the third report.
  const std::vector<std::function<void(TOutput&)>> closings = {
      [](TOutput& o) { QTest::keyClick(o.focusWidget(), Qt::Key_Return); },
      [](TOutput& o) {
        o.move(o.pos() + QPoint(17, 23));
        o.windowHandle()->close();  // the title bar's close button
      },
      [](TOutput& o) { o.b_close->click(); },
  };
  for (const auto& closing : closings) {
    user.closeOutput = closing;
    Click(Named<QPushButton>(Main(), "b_calc"));
  }
  ASSERT_EQ(user.reports.size(), 3u);
  EXPECT_TRUE(user.reports[0].closeHasFocus);
  EXPECT_EQ(user.reports[1].place, user.reports[0].place);
  EXPECT_EQ(user.reports[2].place, user.reports[1].place + QPoint(17, 23));
  EXPECT_EQ(output.Info->count(), 11);  // the lines stay after the window is closed
  EXPECT_FALSE(output.isVisible());
}

TEST(ResultsWindow, CloseButtonFollowsTheBottomEdge) {
  TOutput output(nullptr);
  EXPECT_EQ(output.size(), QSize(521, 461));
  // Qt holds back resize events for a hidden widget, so the window must be shown before the
  // resizes below can move the button.
  output.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&output));
  output.resize(600, 500);
  // The button's top is the window's height less 31: 500 gives 469 and 200 gives 169. Its left
  // edge stays at 405 and the list keeps its size, whatever the window's width.
  EXPECT_EQ(output.b_close->geometry(), QRect(405, 469, 101, 26));
  EXPECT_EQ(output.Info->geometry(), QRect(5, 5, 501, 421));
  output.resize(300, 200);
  EXPECT_EQ(output.b_close->pos(), QPoint(405, 169));
}

}  // namespace
}  // namespace tessaly::test
