// The recipe overview after the market's cut, through the real windows: the fee and what follows
// it, prices pasted from the clipboard into config.xml, and their undo.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "added_windows_test.h"
#include "base/cp1251.h"
#include "data/product_prices.h"
#include "history_file.h"
#include "overview_actions.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/status_line.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// The view's column that shows a column of the model: the optional columns may be left out.
int ViewColumn(TOverview& overview, int column) {
  auto* view = static_cast<QSortFilterProxyModel*>(Named<QTableView>(overview, "o_table")->model());
  return view->mapFromSource(view->sourceModel()->index(0, column)).column();
}

QString Cell(TOverview& overview, const char* name, int column) {
  QAbstractItemModel* model = Named<QTableView>(overview, "o_table")->model();
  return model->index(RowOf(overview, name), ViewColumn(overview, column)).data().toString();
}

QString Title(TOverview& overview, int column) {
  return OneLineTitle(Named<QTableView>(overview, "o_table")
                          ->model()
                          ->headerData(ViewColumn(overview, column), Qt::Horizontal)
                          .toString());
}

// The overview's own copy with new prices in its price column, found by its title.
QString WithPrices(const QString& copy, const std::map<QString, QString>& prices) {
  // The price field is found from the line of titles, so the copy must begin with one. There the
  // price is field 5, counted from 0: with 12 for Soulshot, the 7 in that field of its line
  // becomes 12 and the other fields stay. The titles and an empty last line match no recipe's name
  // and pass unchanged.
  QStringList lines = copy.split(QLatin1Char('\n'));
  const int priceField = lines.front().split(QLatin1Char('\t')).indexOf(U("Цена 1, а."));
  for (QString& line : lines) {
    QStringList fields = line.split(QLatin1Char('\t'));
    const auto price = prices.find(fields.front());
    if (price == prices.end()) continue;
    fields[priceField] = price->second;
    line = fields.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n'));
}

class OverviewPaste : public AddedWindowsTest {
 protected:
  // The file as the program writes it with no change.
  std::string Unchanged() {
    Start();
    Close();
    return folder.Read("config.xml");
  }
  void Open(const std::function<void(TOverview&)>& act) {
    ModalVisitor<TOverview> visitor([&](TOverview& overview) {
      Named<QComboBox>(overview, "o_grade")->setCurrentIndex(0);  // every grade
      act(overview);
    });
    ASSERT_TRUE(Activate(program->Main()));
    QTest::keyClick(&program->Main(), Qt::Key_O, Qt::ControlModifier);
  }
  void Close() { program->Main().close(); }
  // The keys of each event of the history after the first, joined by "+" in the order recorded.
  std::vector<std::string> StepsRecorded() const {
    const std::string file = folder.Path("history.sqlite").string();
    const int events = std::stoi(SqlText(file, "SELECT count(*) FROM event"));
    std::vector<std::string> steps;
    for (int event = 2; event <= events; ++event) {
      steps.push_back(SqlText(file,
                              "SELECT group_concat(key, '+') FROM (SELECT k.key AS key FROM "
                              "price_change c JOIN price_key k ON k.id = c.price_key WHERE "
                              "c.event = " +
                                  std::to_string(event) + " ORDER BY c.id)"));
    }
    return steps;
  }
  std::int32_t MainPrice() { return Named<NumericField>(program->Main(), "s1p")->Value(); }
};

TEST_F(OverviewPaste, ItsOwnCopyWithTwoNewPricesChangesExactlyThoseElements) {
  const std::string before = Unchanged();
  Start();
  Open([&](TOverview& overview) {
    Click(Named<QPushButton>(overview, "b_copy"));
    const QString copy = QApplication::clipboard()->text();
    QApplication::clipboard()->setText(WithPrices(
        copy, {{U("Soulshot"), QStringLiteral("12")}, {U("Заряд духа"), QStringLiteral("30")}}));
    Click(Named<QPushButton>(overview, "b_paste"));
    EXPECT_EQ(Cell(overview, "Soulshot", OverviewModel::UnitPriceColumn), QStringLiteral("12"));
  });
  EXPECT_EQ(MainPrice(), 12);  // Soulshot is the chosen recipe
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, U("Вставить цены"));
  EXPECT_TRUE(user.boxes[0].okIsDefaultAndEscape);
  // The row without a price element is named, with the reason.
  EXPECT_TRUE(
      user.boxes[0].text.startsWith(U("Взято цен: 2.\nЗаряд духа C: 15 → 30\nSoulshot D: 7 → 12\n\n"
                                      "Не взяты строки (1):\nстрока 4 "
                                      "\"Blessed Spiritshot S")))
      << user.boxes[0].text.toStdString();
  EXPECT_TRUE(
      user.boxes[0].text.endsWith(U("в config.xml нет элемента prices/blessed_spiritshot/s")));
  Close();
  std::string expected = before;
  expected.replace(expected.find("<d>7</d>"), 8, "<d>12</d>");
  expected.replace(expected.find("<c>15</c>"), 9, "<c>30</c>");
  EXPECT_EQ(folder.Read("config.xml"), expected);
}

TEST_F(OverviewPaste, GarbageStoresNothingAndSaysWhy) {
  const std::string before = Unchanged();
  Start();
  QString price;
  Open([&](TOverview& overview) {
    Paste(overview, U("абв\n\nSoulshot;D;семь\nSoulshot\tD\t-7\tx\nНет такого\tD\t5\n"));
    price = Cell(overview, "Soulshot", OverviewModel::UnitPriceColumn);
  });
  EXPECT_EQ(price, QStringLiteral("7"));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text,
            U("Ни одной цены не взято, ничего не изменено.\n\nНе взяты строки (4):\n"
              "строка 1 \"абв\": нет названия, Grade и цены (столбцы разделяются табуляцией, "
              "«;» или пробелами)\n"
              "строка 3 \"Soulshot;D;семь\": нет названия, Grade и цены (столбцы разделяются "
              "табуляцией, «;» или пробелами)\n"
              "строка 4 \"Soulshot D -7 x\": цена не целое число от 0 до 1000000\n"
              "строка 5 \"Нет такого D 5\": рецепт не найден"));
  Close();
  EXPECT_EQ(folder.Read("config.xml"), before);
}

// Lines as a chat writes them, apart by spaces; a recipe given twice keeps its last line, which
// the box names, and one undo brings back the price before the paste.
TEST_F(OverviewPaste, ALineBySpacesIsReadAndTheLastLineOfARecipeWins) {
  Start();
  QString afterPaste;
  QString afterUndo;
  QString told;
  Open([&](TOverview& overview) {
    Paste(overview, U("Soulshot D 9\nSoulshot  d  11\n"));
    afterPaste = Cell(overview, "Soulshot", OverviewModel::UnitPriceColumn);
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_Z, Qt::ControlModifier);
    afterUndo = Cell(overview, "Soulshot", OverviewModel::UnitPriceColumn);
    told = Named<QLabel>(overview, "o_status")->text();
  });
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text,
            U("Взято цен: 1.\nSoulshot D: 7 → 11\n\nРецепт в нескольких строках, взята последняя "
              "(1):\nстрока 2 \"Soulshot  d  11\" заменила строку 1 \"Soulshot D 9\""));
  EXPECT_EQ(afterPaste, QStringLiteral("11"));
  EXPECT_EQ(afterUndo, QStringLiteral("7"));
  EXPECT_EQ(told, U("Отменено: Soulshot D, цена 11 → 7"));
  Close();
}

TEST_F(OverviewPaste, UndoTakesBackAPasteOrAnEditAsOneStep) {
  const std::string before = Unchanged();
  Start();
  QStringList prices;  // Soulshot and Заряд духа after each step
  const auto note = [&](TOverview& overview) {
    prices << Cell(overview, "Soulshot", OverviewModel::UnitPriceColumn) + QLatin1Char('/') +
                  Cell(overview, "Заряд духа", OverviewModel::UnitPriceColumn);
  };
  Open([&](TOverview& overview) {
    // Without a line of titles the fields are name, grade and price; the grade in either case.
    Paste(overview, U("Soulshot\td\t12\r\nЗаряд духа\tC\t30\r\n"));
    note(overview);
    QTableView* table = Named<QTableView>(overview, "o_table");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    auto* status = Named<StatusLine>(overview, "o_status");
    ASSERT_EQ(status->text(), U("Нечего повторять."));
    table->setCurrentIndex(table->model()->index(0, OverviewModel::UnitPriceColumn));
    QTest::keyClick(table, Qt::Key_F2);  // Заряд духа, at 30, leads
    auto* editor = table->findChild<NumericField*>(QStringLiteral("o_price"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("44"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The edit taken replaces the old message, telling itself as its undo will.
    EXPECT_EQ(status->text(), U("Заряд духа C, цена 30 → 44"));
    table->setFocus();
    note(overview);
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    note(overview);
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    note(overview);
    QTest::keyClick(table, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    note(overview);
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    note(overview);
  });
  EXPECT_EQ(prices,
            (QStringList{QStringLiteral("12/30"), QStringLiteral("12/44"), QStringLiteral("12/30"),
                         QStringLiteral("7/15"), QStringLiteral("12/30"), QStringLiteral("7/15")}));
  EXPECT_EQ(MainPrice(), 7);  // the main window follows the undo
  Close();
  // Each step is one event of the history, with every price it stored: the undo of the paste
  // in reverse. The first event is the first start's.
  const std::string soulshot = "prices/soulshot/d";
  const std::string charge = ProductPricePath({.Name = "Заряд духа"_cp1251, .Grade = "C"});
  const std::string paste = soulshot + "+" + charge;
  const std::string undonePaste = charge + "+" + soulshot;
  EXPECT_EQ(StepsRecorded(),
            (std::vector<std::string>{paste, charge, charge, undonePaste, paste, undonePaste}));
  EXPECT_EQ(folder.Read("config.xml"), before);
}

TEST_F(OverviewPaste, AFeeShowsItsColumnAndTitlesAndIsKeptForTheNextOpening) {
  Start();
  bool hiddenWithoutFee = false;
  bool shownWithFee = false;
  bool wholeRowSelected = false;
  QString accessibleName;
  QString basis;
  QStringList titles;
  QStringList sortList;
  QString copiedTitles;
  QStringList soulshot;
  Open([&](TOverview& overview) {
    // Without a packing the packs' profit is left out too.
    hiddenWithoutFee = Named<QTableView>(overview, "o_table")->model()->columnCount() ==
                       OverviewModel::PackProfitColumn;
    accessibleName = Named<FeeField>(overview, "o_fee")->accessibleName();
    Retype(Named<FeeField>(overview, "o_fee"), Localised("5,5"));
    shownWithFee = Named<QTableView>(overview, "o_table")->model()->columnCount() ==
                   OverviewModel::PackProfitColumn + 1;
    // The columns that appear are highlighted with the rest of the selected row.
    const auto* table = Named<QTableView>(overview, "o_table");
    wholeRowSelected = table->selectionModel()->isRowSelected(table->currentIndex().row());
    basis = Named<QLabel>(overview, "o_basis")->text();
    for (int column : {OverviewModel::UnitProfitColumn, OverviewModel::ProfitPercentColumn,
                       OverviewModel::BatchProfitColumn, OverviewModel::BatchFeeColumn})
      titles << Title(overview, column);
    copiedTitles = overview.RowsText().section(QLatin1Char('\n'), 0, 0);
    for (int entry = 0; entry < Named<QComboBox>(overview, "o_sort")->count(); ++entry)
      sortList << Named<QComboBox>(overview, "o_sort")->itemText(entry);
    for (int column : {OverviewModel::BreakEvenColumn, OverviewModel::UnitProfitColumn,
                       OverviewModel::BatchFeeColumn, OverviewModel::BatchProfitColumn})
      soulshot << Cell(overview, "Soulshot", column);
  });
  EXPECT_TRUE(hiddenWithoutFee);
  EXPECT_TRUE(shownWithFee);
  EXPECT_TRUE(wholeRowSelected);
  EXPECT_EQ(accessibleName, U("Комиссия рынка, %"));
  EXPECT_TRUE(
      basis.endsWith(Localised("Комиссия рынка 5,5 % снята с каждой продажи: прибыль "
                               "после комиссии.")))
      << basis.toStdString();
  EXPECT_EQ(titles,
            (QStringList{U("Прибыль с 1 после комиссии, а."), U("Прибыль после комиссии, %"),
                         U("Прибыль с партии после комиссии, к."), U("Комиссия с партии, к.")}));
  // All but the packs' profit and the budget's columns.
  EXPECT_EQ(sortList.size(), OverviewModel::PackProfitColumn + 1);
  EXPECT_TRUE(sortList.contains(U("Комиссия с партии, к.")));
  // The titles of two lines in the header are one line each in a copy.
  EXPECT_TRUE(copiedTitles.endsWith(
      U("Получится, шт.\tПрибыль с партии после комиссии, к.\tКомиссия с партии, к.")))
      << copiedTitles.toStdString();
  // 7 less 5.5 % is 6.615 а. against a unit cost of 16/3 а.; the batch of 24900 units sells at
  // 174.3 thousand, of which the market keeps 9.5865.
  EXPECT_EQ(soulshot.mid(0, 3),
            (QStringList{QStringLiteral("6"), Localised("1,28"), Localised("9,59")}));
  EXPECT_EQ(QSettings().value(QStringLiteral("market/feePercent")).toString(),
            QStringLiteral("5.5"));
  QString shownAgain;
  Open([&](TOverview& overview) { shownAgain = Named<FeeField>(overview, "o_fee")->text(); });
  EXPECT_EQ(shownAgain, Localised("5,5"));
  Close();
  EXPECT_EQ(folder.Read("config.xml").find("feePercent"), std::string::npos);
}

TEST_F(OverviewPaste, ALongLineIsQuotedShortInABoxWithinTheScreenAndAnsweredAtOnce) {
  Start();
  const QString line = QString(5'000'000, QLatin1Char('x'));
  QElapsedTimer clock;
  qint64 answered = -1;
  QRect box;
  user.onShown = [&](QWidget& modal) {
    if (qobject_cast<QMessageBox*>(&modal) == nullptr) return;
    answered = clock.elapsed();
    box = modal.frameGeometry();
  };
  Open([&](TOverview& overview) {
    clock.start();
    Paste(overview, line);
  });
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_LT(answered, 1000);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(box))
      << box.width() << "x" << box.height();
  EXPECT_TRUE(user.boxes[0].text.endsWith(U("строка 1 \"") + QString(80, QLatin1Char('x')) +
                                          U("…\": нет названия, Grade и цены (столбцы "
                                            "разделяются табуляцией, «;» или пробелами)")))
      << user.boxes[0].text.left(300).toStdString();
  Close();
}

// Заряд духа's element holds a text that is no number: its row fails, but a price replaces it.
TEST_F(OverviewPaste, APriceThatIsNoNumberIsReplacedByAPasteOrByF2AndTheUndoSaysWhatItDid) {
  folder.Edit("config.xml", "<c>15</c>", "<c>1.5</c>");
  Start();
  QStringList said;  // the status line after each command
  QStringList prices;
  Open([&](TOverview& overview) {
    const auto status = [&] { said << Named<QLabel>(overview, "o_status")->text(); };
    const auto price = [&] {
      prices << Cell(overview, "Заряд духа", OverviewModel::UnitPriceColumn);
    };
    QTableView* table = Named<QTableView>(overview, "o_table");
    // A title line as written by hand is skipped.
    Paste(overview, U("Рецепт\tGrade\tЦена\nЗаряд духа\tC\t30\n"));
    price();
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    status();
    price();
    QTest::keyClick(table, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    status();
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    status();
    table->setCurrentIndex(table->model()->index(
        RowOf(overview, "Заряд духа"), ViewColumn(overview, OverviewModel::UnitPriceColumn)));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->findChild<NumericField*>(QStringLiteral("o_price"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("44"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    price();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    status();
  });
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text, U("Взято цен: 1.\nЗаряд духа C: 1.5 → 30"));
  EXPECT_EQ(prices, (QStringList{QStringLiteral("30"), QString(), QStringLiteral("44")}));
  EXPECT_EQ(said, (QStringList{U("Отменено: Заряд духа C, цена 30 → 1.5"),
                               U("Повторено: Заряд духа C, цена 1.5 → 30"), U("Нечего отменять."),
                               U("Скопировано строк: 3")}));
  Close();
  EXPECT_NE(folder.Read("config.xml").find("<c>44</c>"), std::string::npos);
}

}  // namespace
}  // namespace tessaly::test
