// The recipe overview through the real windows: opened from the results window and by its
// shortcut, a recipe chosen from it, a price edited in it and saved at close, its rows copied,
// and the copy of the report in the results window.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "added_windows_test.h"
#include "file_bytes.h"
#include "overview_actions.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/windows/report_list.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

using OverviewVisitor = ModalVisitor<TOverview>;

// The row of the table that shows a recipe's name.
QString Cell(TOverview& overview, const char* name, int column) {
  const int row = RowOf(overview, name);
  return row < 0 ? QString()
                 : Named<QTableView>(overview, "o_table")
                       ->model()
                       ->index(row, column)
                       .data()
                       .toString();
}

void ShowAllGrades(TOverview& overview) {
  Named<QComboBox>(overview, "o_grade")->setCurrentIndex(0);
}

void DoubleClickRow(TOverview& overview, const char* name) {
  QTableView* table = Named<QTableView>(overview, "o_table");
  const QModelIndex index = table->model()->index(RowOf(overview, name), 0);
  const QPoint at = table->visualRect(index).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

// Keys as the user types them, each to the widget that has the focus at that moment: the first
// digit on a cell opens its editor, and the next ones go to that editor.
void TypeKeys(const char* keys) {
  for (const char* key = keys; *key != '\0'; ++key)
    QTest::keyClick(QApplication::focusWidget(), *key);
}

// Enter in a price's field: it commits on the next turn of the event loop, and the closed editor
// then goes away.
void CommitPrice() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GoToPrice(TOverview& overview, const char* name) {
  QTableView* table = Named<QTableView>(overview, "o_table");
  table->setFocus();
  table->setCurrentIndex(
      table->model()->index(RowOf(overview, name), OverviewModel::UnitPriceColumn));
}

class Overview : public AddedWindowsTest {
 protected:
  void PressShortcut() { QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier); }
  // The close writes config.xml.
  void Close() { Main().close(); }
};

TEST_F(Overview, ShortcutOpensItAtTheChosenGradeSortedByUnitProfit) {
  Start();
  EXPECT_TRUE(Named<QWidget>(Main(), "rtg")->toolTip().contains(QStringLiteral("Ctrl+O")));
  QStringList shown;
  QString basis;
  bool modal = false;
  OverviewVisitor visitor([&](TOverview& overview) {
    modal = overview.isModal() && overview.objectName() == QStringLiteral("Overview");
    basis = Named<QLabel>(overview, "o_basis")->text();
    const auto rows = [&] {
      QStringList names;
      for (int row = 0; row < Named<QTableView>(overview, "o_table")->model()->rowCount(); ++row)
        names << Named<QTableView>(overview, "o_table")->model()->index(row, 0).data().toString();
      return names.join(QLatin1Char('|'));
    };
    shown << rows();
    ShowAllGrades(overview);
    shown << rows();
    Click(Named<QTableView>(overview, "o_table")
              ->horizontalHeader()
              ->viewport());  // nothing breaks on a stray click
    Named<QComboBox>(overview, "o_sort")->setCurrentIndex(OverviewModel::UnitProfitColumn);
    Named<QCheckBox>(overview, "o_descending")->setChecked(false);
    shown << rows();
  });
  PressShortcut();
  EXPECT_EQ(visitor.visits, 1);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(basis.startsWith(U("Из 1000 Crystal, без упаковки, дорога 500а.")));
  // The priced rows by unit profit, then the row without a price, in either direction.
  EXPECT_EQ(shown, (QStringList{U("Soulshot"), U("Заряд духа|Soulshot|Blessed Spiritshot"),
                                U("Soulshot|Заряд духа|Blessed Spiritshot")}));
}

TEST_F(Overview, DoubleClickFromTheReportChoosesTheRecipeAndClosesBothWindows) {
  Start();
  int outputVisits = 0;
  user.closeOutput = [&](TOutput& output) {
    EXPECT_EQ(output.b_overview->text(), U("Обзор рецептов…"));
    if (outputVisits++ == 0) Click(output.b_overview);
  };
  bool outputOpenBehind = false;
  OverviewVisitor visitor([&](TOverview& overview) {
    outputOpenBehind = program->Output().isVisible();
    ShowAllGrades(overview);
    DoubleClickRow(overview, "Заряд духа");
  });
  Click(Named<QPushButton>(Main(), "b_calc"));
  EXPECT_EQ(visitor.visits, 1);
  EXPECT_TRUE(outputOpenBehind);
  EXPECT_EQ(outputVisits, 1);  // the choice closed the results window itself
  EXPECT_FALSE(program->Output().isVisible());
  EXPECT_EQ(Named<DropDownList>(Main(), "rtl")->ItemIndex(), 1);
  EXPECT_EQ(Named<NumericField>(Main(), "s1p")->Value(), 15);
  Close();
  EXPECT_EQ(folder.Stored("config.xml", {"config", "recipe"}), 1);
}

// The report of Soulshot D from the sample data, which the overview over it changes: a pasted
// selling price, or a material price typed there.
class ReportUnderTheOverview : public AddedWindowsTest {
 protected:
  void SetUp() override {
    AddedWindowsTest::SetUp();
    for (const char* file : {"config.xml", "recipes.xml", "items.xml"})
      folder.Write(file, ReadBytes(ExamplePath(file)));
  }
  struct Shown {
    QString report;
    QString hint;
  };
  // Расчет; once the report shows, the overview over it and `act` there; the report and its
  // hint line when the player is back at it.
  Shown CalculateAndChange(const std::function<void(TOverview&)>& act) {
    Shown back;
    bool overviewAsked = false;
    bool overviewGone = false;
    user.closeOutput = [&](TOutput& output) {
      // Clicked once the answer returns, so that the paste's box is answered too.
      if (!overviewAsked) {
        overviewAsked = true;
        return QTimer::singleShot(0, output.b_overview, &QPushButton::click);
      }
      // The results window is the modal one again as soon as the overview hides, which may be
      // in the same turn of the event loop, before the overview's exec returns and the report
      // is worked out again; the report is read once the overview is destroyed, and until then
      // the answer comes again on the next tick.
      if (!overviewGone) return;
      back = {output.Info->ReportText(),
              output.Hint->isVisible() ? output.Hint->text() : QString()};
      Click(output.b_close);
    };
    OverviewVisitor visitor([&](TOverview& overview) {
      QObject::connect(&overview, &QObject::destroyed, [&] { overviewGone = true; });
      act(overview);
      QTest::keyClick(&overview, Qt::Key_Escape);
    });
    Click(Named<QPushButton>(Main(), "b_calc"));
    EXPECT_EQ(visitor.visits, 1);
    EXPECT_TRUE(overviewGone);
    return back;
  }
  // Расчет as it is now.
  Shown Calculate() {
    Shown now;
    user.closeOutput = [&](TOutput& output) {
      now = {output.Info->ReportText(), output.Hint->isVisible() ? output.Hint->text() : QString()};
      Click(output.b_close);
    };
    Click(Named<QPushButton>(Main(), "b_calc"));
    return now;
  }
};

TEST_F(ReportUnderTheOverview, IsWorkedOutAgainWhenAPriceItUsedChangedThereAndSaysSo) {
  const struct {
    std::function<void(TOverview&)> change;
    const char* changedLine;
  } cases[] = {
      {[](TOverview& overview) { Paste(overview, QStringLiteral("Soulshot\tD\t9")); },
       "Прибыль c партии: 90,8к."},  // from 41к.; "c" is a Latin letter there
      {[](TOverview& overview) {
         Retype(Named<NumericField>(overview, "o_c1p"), QStringLiteral("150"));
       },
       "Себестоимость 1 Soulshot: D Grade: 7,33а."},  // from 5,33а.
  };
  for (const auto& each : cases) {
    Start();
    const Shown before = Calculate();
    const Shown back = CalculateAndChange(each.change);
    EXPECT_NE(back.report, before.report);
    EXPECT_TRUE(back.report.contains(Localised(each.changedLine))) << back.report.toStdString();
    EXPECT_EQ(back.hint, U("Цены изменились: отчёт пересчитан."));
    // It is the report Расчет gives now, which says nothing of it.
    const Shown now = Calculate();
    EXPECT_EQ(back.report, now.report);
    EXPECT_TRUE(now.hint.isEmpty());
    Main().close();
    program.reset();
  }
}

TEST_F(ReportUnderTheOverview, SaysNothingWhenNoPriceItUsedChanged) {
  Start();
  const Shown back = CalculateAndChange(
      [](TOverview& overview) { Paste(overview, QStringLiteral("Spiritshot\tD\t30")); });
  EXPECT_TRUE(back.hint.isEmpty());
  EXPECT_TRUE(back.report.contains(Localised("Цена 1 Soulshot: D Grade: 7а.")))
      << back.report.toStdString();
}

TEST_F(Overview, EnterChoosesTheCurrentRow) {
  Start();
  OverviewVisitor visitor([&](TOverview& overview) {
    ShowAllGrades(overview);
    QTableView* table = Named<QTableView>(overview, "o_table");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Home);
    QTest::keyClick(table, Qt::Key_Down);  // the second row: Soulshot
    QTest::keyClick(table, Qt::Key_Down);  // the third: Blessed Spiritshot, which has no price
    QTest::keyClick(table, Qt::Key_Return);
  });
  PressShortcut();
  EXPECT_EQ(Named<DropDownList>(Main(), "rtl")->ItemIndex(), 2);
  EXPECT_EQ(Named<NumericField>(Main(), "s1p")->Value(), 0);
}

TEST_F(Overview, EditedPricesReachTheFileAtCloseAndNothingElseChanges) {
  Start();
  Close();
  const std::string before = folder.Read("config.xml");
  Start();
  QString missingTip;
  bool missingEditable = true;
  QStringList orderAfterEdit;
  QString profitAfterEdit;
  OverviewVisitor visitor([&](TOverview& overview) {
    ShowAllGrades(overview);
    TypePrice(overview, "Soulshot", "1");
    TypePrice(overview, "Заряд духа", "2000000");  // above the field's maximum
    profitAfterEdit = Cell(overview, "Soulshot", OverviewModel::UnitProfitColumn);
    for (int row = 0; row < Named<QTableView>(overview, "o_table")->model()->rowCount(); ++row)
      orderAfterEdit
          << Named<QTableView>(overview, "o_table")->model()->index(row, 0).data().toString();
    const QModelIndex missing =
        Named<QTableView>(overview, "o_table")
            ->model()
            ->index(RowOf(overview, "Blessed Spiritshot"), OverviewModel::UnitPriceColumn);
    missingEditable = missing.flags().testFlag(Qt::ItemIsEditable);
    missingTip = missing.data(Qt::ToolTipRole).toString();
    // A number still in its field when the window closes is kept, as leaving the field keeps it.
    TypePrice(overview, "Soulshot", "3", Then::LeaveOpen);
    Click(Named<QPushButton>(overview, "b_close"));
  });
  PressShortcut();
  EXPECT_EQ(Named<NumericField>(Main(), "s1p")->Value(), 3);  // Soulshot is the chosen recipe
  EXPECT_EQ(profitAfterEdit, Localised("-4,33"));
  EXPECT_EQ(orderAfterEdit, (QStringList{U("Заряд духа"), U("Soulshot"), U("Blessed Spiritshot")}));
  EXPECT_FALSE(missingEditable);
  EXPECT_TRUE(missingTip.contains(QStringLiteral("prices/blessed_spiritshot/s")))
      << missingTip.toStdString();
  Close();
  std::string expected = before;
  expected.replace(expected.find("<d>7</d>"), 8, "<d>3</d>");
  expected.replace(expected.find("<c>15</c>"), 9, "<c>1000000</c>");
  EXPECT_EQ(folder.Read("config.xml"), expected);
}

TEST_F(Overview, CopiesTheRowsAsShownForASpreadsheet) {
  Start();
  QString byKeys;
  QString byButton;
  OverviewVisitor visitor([&](TOverview& overview) {
    ShowAllGrades(overview);
    QApplication::clipboard()->clear();
    Named<QTableView>(overview, "o_table")->setFocus();
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_C, Qt::ControlModifier);
    byKeys = QApplication::clipboard()->text();
    Named<QComboBox>(overview, "o_grade")
        ->setCurrentIndex(Named<QComboBox>(overview, "o_grade")->findText(QStringLiteral("D")));
    Click(Named<QPushButton>(overview, "b_copy"));
    byButton = QApplication::clipboard()->text();
  });
  PressShortcut();
  const QString header =
      U("Рецепт\tGrade\tРуда\tСебестоимость 1, а.\tБезубыточная цена, а.\tЦена 1, а.\t"
        "Прибыль с 1, а.\tПрибыль, %\tПолучится, шт.\tПрибыль с партии, к.\n");
  EXPECT_EQ(
      byKeys,
      header + Localised("Заряд духа\tC\tSpirit Ore\t4,48\t5\t15\t10,52\t234,82\t50000\t525,5\n"
                         "Soulshot\tD\tSoul Ore\t5,33\t6\t7\t1,67\t31,25\t24900\t41\n"
                         "Blessed Spiritshot\tS\tSpirit Ore\t8,04\t9\tнет цены\t\t\t66600\t\n"));
  EXPECT_EQ(byButton,
            header + Localised("Soulshot\tD\tSoul Ore\t5,33\t6\t7\t1,67\t31,25\t24900\t41\n"));
}

TEST_F(Overview, PackProfitColumnWithAPacking) {
  folder.Edit("config.xml", "<pack_type>0</pack_type>", "<pack_type>1</pack_type>");
  Start();
  QString packProfit;
  bool hidden = true;
  OverviewVisitor visitor([&](TOverview& overview) {
    hidden = Named<QTableView>(overview, "o_table")->model()->columnCount() <=
             OverviewModel::PackProfitColumn;
    packProfit = Cell(overview, "Soulshot", OverviewModel::PackProfitColumn);
  });
  PressShortcut();
  EXPECT_FALSE(hidden);
  EXPECT_EQ(packProfit, Localised("41,5"));  // the report's "Прибыль c партии: 41,5к." of packs
}

QAccessibleInterface* Of(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (found == nullptr) throw std::runtime_error("no accessible interface");
  return found;
}

// What a screen reader asks of the overview; what it is told unasked, the screen reader test
// hears over the bus.
TEST_F(Overview, AScreenReaderReadsItsListsBasisRowsPriceEditorAndCopy) {
  Start();
  OverviewVisitor visitor([&](TOverview& overview) {
    QTableView* table = Named<QTableView>(overview, "o_table");
    QAccessibleInterface* grades = Of(Named<QComboBox>(overview, "o_grade"));
    EXPECT_EQ(grades->role(), QAccessible::ComboBox);
    EXPECT_EQ(grades->text(QAccessible::Name), U("Показать рецепты Grade"));
    EXPECT_EQ(grades->text(QAccessible::Value), QStringLiteral("D"));
    EXPECT_EQ(Of(Named<QComboBox>(overview, "o_sort"))->text(QAccessible::Value),
              U("Прибыль с 1, а."));
    ShowAllGrades(overview);

    EXPECT_EQ(Of(Named<QLabel>(overview, "o_basis"))->text(QAccessible::Name),
              Named<QLabel>(overview, "o_basis")->text());

    const int soulshot = RowOf(overview, "Soulshot");
    QAccessibleTableInterface* cells = Of(table)->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->columnCount(), OverviewModel::PackProfitColumn)
        << "no pack column unpacked, no fee column without a fee, no budget columns";
    const auto headers = cells->cellAt(soulshot, OverviewModel::UnitPriceColumn)
                             ->tableCellInterface()
                             ->rowHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0]->text(QAccessible::Name), QStringLiteral("Soulshot D"));
    // Qt makes the header cell for the caller, which the AT-SPI bridge registers and frees.
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(headers[0]));

    GoToPrice(overview, "Soulshot");
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Of(editor)->text(QAccessible::Name), U("Цена 1, а., Soulshot D"));
    QTest::keyClick(editor, Qt::Key_Escape);

    EXPECT_FALSE(Named<StatusLine>(overview, "o_status")->isVisible())
        << "before a command has an outcome";
    Click(Named<QPushButton>(overview, "b_copy"));
    EXPECT_TRUE(Named<StatusLine>(overview, "o_status")->isVisible());
    EXPECT_EQ(Named<StatusLine>(overview, "o_status")->text(), U("Скопировано строк: 3"));
    EXPECT_EQ(Of(Named<StatusLine>(overview, "o_status"))->role(), QAccessible::Notification);
  });
  PressShortcut();
}

TEST_F(Overview, RemembersFilterAndSortBetweenRuns) {
  Start();
  {
    OverviewVisitor first([&](TOverview& overview) {
      ShowAllGrades(overview);
      Named<QTableView>(overview, "o_table")
          ->sortByColumn(OverviewModel::RecipeColumn, Qt::AscendingOrder);
    });
    PressShortcut();
  }
  Close();
  Start();
  int grade = -1;
  int column = -1;
  OverviewVisitor second([&](TOverview& overview) {
    grade = Named<QComboBox>(overview, "o_grade")->currentIndex();
    column = Named<QTableView>(overview, "o_table")->horizontalHeader()->sortIndicatorSection();
  });
  PressShortcut();
  EXPECT_EQ(grade, 0);
  EXPECT_EQ(column, OverviewModel::RecipeColumn);
  EXPECT_FALSE(folder.Read("config.xml").find("overview") != std::string::npos);
}

TEST_F(Overview, ResultsWindowCopiesItsReport) {
  Start();
  QString copied;
  bool menuOffersCopy = false;
  user.closeOutput = [&](TOutput& output) {
    QApplication::clipboard()->clear();
    EXPECT_TRUE(Activate(output));
    QTest::keyClick(&output, Qt::Key_C, Qt::ControlModifier);
    copied = QApplication::clipboard()->text();
    for (QAction* action : output.actions())
      menuOffersCopy |= action->text() == U("Копировать отчёт");
    menuOffersCopy &= output.contextMenuPolicy() == Qt::ActionsContextMenu;
    EXPECT_FALSE(output.Info->isEnabled());
    output.b_close->click();
  };
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(user.reports.size(), 1u);
  // The lines that hold text, as a screen reader reads them; the blank lines only space the
  // sections out on the screen.
  QStringList texts;
  for (const QString& line : user.reports[0].lines) {
    if (!line.trimmed().isEmpty()) texts << line.trimmed();
  }
  EXPECT_EQ(copied, texts.join(QLatin1Char('\n')));
  EXPECT_TRUE(copied.startsWith(U("Рецепт: 6 Crystal: D Grade")));
  EXPECT_TRUE(menuOffersCopy);
}

TEST_F(Overview, APriceThatIsNoNumberFailsItsRowAlone) {
  folder.Edit("config.xml", "<c>15</c>", "<c>abc</c>");  // Заряд духа, not the chosen recipe
  Start();
  QStringList order;
  QString tip;
  QString soulshotProfit;
  bool greyed = false;
  bool editable = true;
  OverviewVisitor visitor([&](TOverview& overview) {
    ShowAllGrades(overview);
    Named<QTableView>(overview, "o_table")
        ->sortByColumn(OverviewModel::UnitProfitColumn, Qt::DescendingOrder);
    QAbstractItemModel* model = Named<QTableView>(overview, "o_table")->model();
    for (int row = 0; row < model->rowCount(); ++row)
      order << model->index(row, 0).data().toString();
    const QModelIndex price =
        model->index(RowOf(overview, "Заряд духа"), OverviewModel::UnitPriceColumn);
    tip = price.data(Qt::ToolTipRole).toString();
    greyed = price.data(Qt::ForegroundRole).isValid();
    editable = price.flags().testFlag(Qt::ItemIsEditable);
    soulshotProfit = Cell(overview, "Soulshot", OverviewModel::UnitProfitColumn);
  });
  PressShortcut();
  EXPECT_EQ(visitor.visits, 1);
  EXPECT_TRUE(user.boxes.empty());
  // After the priced rows, with the row without a price.
  EXPECT_EQ(order, (QStringList{U("Soulshot"), U("Заряд духа"), U("Blessed Spiritshot")}));
  EXPECT_EQ(tip, QStringLiteral("'abc' is not a valid integer value"));
  EXPECT_TRUE(greyed);
  EXPECT_TRUE(editable);  // a price typed there replaces the text
  EXPECT_EQ(soulshotProfit, Localised("1,67"));
}

// The price field shows a stored price within 0 .. 1000000, and the report uses what it shows;
// the overview's figures are the report's.
TEST_F(Overview, StoredPricesOutOfRangeCountAsThePriceFieldShowsThem) {
  folder.Edit("config.xml", "<c>15</c>", "<c>1106913</c>");
  folder.Edit("config.xml", "</prices>",
              "  <blessed_spiritshot>\r\n    <s>-62</s>\r\n  </blessed_spiritshot>\r\n</prices>");
  Start();
  QStringList prices;
  QStringList profits;
  OverviewVisitor visitor([&](TOverview& overview) {
    ShowAllGrades(overview);
    for (const char* name : {"Заряд духа", "Blessed Spiritshot"}) {
      prices << Cell(overview, name, OverviewModel::UnitPriceColumn);
      profits << Cell(overview, name, OverviewModel::UnitProfitColumn);
    }
    DoubleClickRow(overview, "Заряд духа");
  });
  PressShortcut();
  EXPECT_EQ(prices, (QStringList{QStringLiteral("1000000"), QStringLiteral("0")}));
  EXPECT_EQ(profits, (QStringList{Localised("999995,52"), Localised("-8,04")}));
  EXPECT_EQ(Named<NumericField>(Main(), "s1p")->Value(), 1000000);
}

TEST_F(Overview, ATypedPriceReplacesTheOldOne) {
  Start();
  QStringList prices;
  OverviewVisitor visitor([&](TOverview& overview) {
    ShowAllGrades(overview);
    GoToPrice(overview, "Soulshot");  // at 7
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_F2);
    TypeKeys("217");
    CommitPrice();
    prices << Cell(overview, "Soulshot", OverviewModel::UnitPriceColumn);
    GoToPrice(overview, "Заряд духа");  // at 15; the first digit opens the editor
    TypeKeys("216746");
    CommitPrice();
    prices << Cell(overview, "Заряд духа", OverviewModel::UnitPriceColumn);
    GoToPrice(overview, "Soulshot");  // F2 and an arrow key edit the old price
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    TypeKeys("5");
    CommitPrice();
    prices << Cell(overview, "Soulshot", OverviewModel::UnitPriceColumn);
  });
  PressShortcut();
  EXPECT_EQ(prices,
            (QStringList{QStringLiteral("217"), QStringLiteral("216746"), QStringLiteral("2175")}));
  EXPECT_EQ(Named<NumericField>(Main(), "s1p")->Value(), 2175);  // Soulshot is the chosen recipe
}

}  // namespace
}  // namespace tessaly::test
