// The price history window on a real history file: its table newest first against the recorded
// events and the overview's figures, a period that starts with the prices in force at its start,
// the copy, the CSV file and its dialog, the summary a screen reader hears, the three views and
// a recipe or a run with no history.
#include <gtest/gtest.h>
#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "file_bytes.h"
#include "history_window.h"
#include "shell/controls/drop_down_list.h"
#include "shell/history/history_model.h"
#include "shell/history/history_series.h"

namespace tessaly::test {
namespace {

TEST_F(HistoryWindowTest, TheTableHoldsTheRecordedMomentsNewestFirstWithTheOverviewsFigures) {
  RecordFortyDays();
  for (const MarketFee fee : {MarketFee{}, MarketFee::FromHundredths(500)}) {
    auto window = Open(0, fee);
    ChoosePeriod(*window, AllTime);
    auto* table = Named<QTableView>(*window, "h_table");
    EXPECT_EQ(Titles(table), QStringList({U("Дата"), U("Цена продажи"), U("Себестоимость 1"),
                                          U("Безубыточная цена"), U("Прибыль с 1")}));
    const std::int64_t moments[] = {now - 2 * kDay, now - 10 * kDay, now - 40 * kDay};
    const OverviewRow rows[] = {RowAt(8, 110, fee), RowAt(8, 100, fee), RowAt(7, 100, fee)};
    ASSERT_EQ(table->model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(Cell(table, row, 0), HistoryDateText(moments[row]));
      EXPECT_EQ(Cell(table, row, 1), QString::number(rows[row].UnitPrice));
      EXPECT_EQ(Cell(table, row, 2), Money(rows[row].UnitCost));
      EXPECT_EQ(Cell(table, row, 3), QString::number(rows[row].BreakEvenPrice));
      EXPECT_EQ(Cell(table, row, 4), Money(rows[row].UnitProfit));
    }
    // To the second, so that two changes of one minute read apart.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
            .match(Cell(table, 0, 0))
            .hasMatch());
    // Today's prices are the last recorded ones: the first line is today's overview row.
    const OverviewRow today = ComputeOverviewRow(0, recipes[0], entries, 8, fee);
    EXPECT_EQ(Cell(table, 0, 4), Money(today.UnitProfit));
  }
}

// The table, as the chart, starts with the prices in force at the period's start, dated when
// they took effect.
TEST_F(HistoryWindowTest, APeriodStartsWithThePricesInForceAtItsStart) {
  RecordFortyDays();
  auto window = Open(0);
  auto* table = Named<QTableView>(*window, "h_table");
  const struct {
    Period period;
    int rows;
    std::int64_t oldest;  // the last row's moment
    std::int64_t drawnFrom;
  } cases[] = {{Week, 2, now - 10 * kDay, now - 7 * kDay},
               {Month, 3, now - 40 * kDay, now - 30 * kDay},
               {Quarter, 3, now - 40 * kDay, now - 40 * kDay},
               {AllTime, 3, now - 40 * kDay, now - 40 * kDay},
               {Week, 2, now - 10 * kDay, now - 7 * kDay}};
  for (const auto& each : cases) {
    ChoosePeriod(*window, each.period);
    ASSERT_EQ(table->model()->rowCount(), each.rows) << each.period;
    EXPECT_EQ(Cell(table, each.rows - 1, 0), HistoryDateText(each.oldest)) << each.period;
    const auto series = ChartOf(*window)->series();
    ASSERT_EQ(series.size(), 4);
    const auto points = qobject_cast<QLineSeries*>(series[0])->points();
    ASSERT_FALSE(points.isEmpty());
    // The window reads the clock when the period is chosen: after the test read it.
    const std::int64_t elapsed = QDateTime::currentSecsSinceEpoch() - now;
    const auto shownFirst = static_cast<std::int64_t>(points.front().x() / 1000);
    EXPECT_GE(shownFirst, each.drawnFrom) << each.period;
    EXPECT_LE(shownFirst, each.drawnFrom + elapsed) << each.period;
    EXPECT_GE(static_cast<std::int64_t>(points.back().x() / 1000), now);
    EXPECT_EQ(points.back().y(), 8);
  }
}

TEST_F(HistoryWindowTest, AQuietWeekShowsThePricesItRanAt) {
  history.Record({{kPrice, 7}, {kCrystal, 110}}, now - 20 * kDay);
  auto window = Open(0);
  ChoosePeriod(*window, Week);
  auto* table = Named<QTableView>(*window, "h_table");
  ASSERT_EQ(table->model()->rowCount(), 1);
  EXPECT_EQ(Cell(table, 0, 0), HistoryDateText(now - 20 * kDay));
  EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("7"));
}

TEST_F(HistoryWindowTest, CtrlCCopiesTheWholeTableAsTabSeparatedTextAndSaysSo) {
  RecordFortyDays();
  auto window = Open(0);
  ChoosePeriod(*window, Week);
  auto* table = Named<QTableView>(*window, "h_table");
  table->setFocus();
  QApplication::clipboard()->clear();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4);  // the titles, two moments and the empty rest after the last end
  EXPECT_EQ(lines[0], Titles(table).join(QLatin1Char('\t')));
  const OverviewRow row = RowAt(8, 110);
  EXPECT_EQ(lines[1],
            QStringList({HistoryDateText(now - 2 * kDay), QStringLiteral("8"), Money(row.UnitCost),
                         QString::number(row.BreakEvenPrice), Money(row.UnitProfit)})
                .join(QLatin1Char('\t')));
  EXPECT_TRUE(lines[3].isEmpty());
  EXPECT_EQ(Named<QLabel>(*window, "h_status")->text(), U("Таблица скопирована в буфер обмена."));
}

// The file begins with what its figures were worked out with; a name typed without ".csv" gets
// it; the dialog offers the recipe and the date.
TEST_F(HistoryWindowTest, TheCsvFileStatesItsBasisAndIsUtf8WithSemicolons) {
  RecordFortyDays();
  auto window = Open(0);
  ChoosePeriod(*window, Week);
  const std::string typed = folder.Path("prices").string();
  QString offered;
  ModalVisitor<QFileDialog> user([&](QFileDialog& dialog) {
    auto* name = Named<QLineEdit>(dialog, "fileNameEdit");
    offered = name->text();
    name->setText(QString::fromStdString(typed));
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  Click(Named<QPushButton>(*window, "b_export"));
  ASSERT_EQ(user.visits, 1);
  EXPECT_EQ(offered, U("История цен Soulshot D ") + QDate::currentDate().toString(Qt::ISODate) +
                         QStringLiteral(".csv"));
  const QString basis = Named<QLabel>(*window, "h_basis")->text();
  ASSERT_TRUE(basis.contains(QLatin1Char(';')));  // which the file quotes
  const OverviewRow row = RowAt(8, 110);
  const OverviewRow before = RowAt(8, 100);
  const QString expected =
      QLatin1Char('"') + basis + QStringLiteral("\"\r\n") +
      U("Дата;Цена продажи;Себестоимость 1;Безубыточная цена;Прибыль с 1\r\n") +
      HistoryDateText(now - 2 * kDay) + QStringLiteral(";8;") + Money(row.UnitCost) +
      QLatin1Char(';') + QString::number(row.BreakEvenPrice) + QLatin1Char(';') +
      Money(row.UnitProfit) + QStringLiteral("\r\n") + HistoryDateText(now - 10 * kDay) +
      QStringLiteral(";8;") + Money(before.UnitCost) + QLatin1Char(';') +
      QString::number(before.BreakEvenPrice) + QLatin1Char(';') + Money(before.UnitProfit) +
      QStringLiteral("\r\n");
  EXPECT_EQ(ReadBytes(typed + ".csv"), "\xEF\xBB\xBF" + expected.toStdString());
  EXPECT_TRUE(
      Named<QLabel>(*window, "h_status")->text().startsWith(U("Таблица сохранена в файл ")));
}

TEST_F(HistoryWindowTest, TheWindowStatesItsBasisAsTheOverviewDoes) {
  RecordFortyDays();
  auto window = Open(0, MarketFee::FromHundredths(500));
  const QString basis = Named<QLabel>(*window, "h_basis")->text();
  EXPECT_TRUE(basis.startsWith(U("Из 1000 Crystal, без упаковки, дорога 500а.")))
      << basis.toStdString();
  EXPECT_TRUE(basis.contains(U("Комиссия рынка 5 %"))) << basis.toStdString();
}

TEST(HistoryTip, ThePointerReadsTheValueAsTheTableWritesIt) {
  EXPECT_EQ(StepTipText(U("Прибыль с 1"), {100, 2.5, 40}, ','),
            U("Прибыль с 1: 2,5 а.\nс ") + HistoryDateText(40));
  EXPECT_EQ(StepTipText(U("Цена продажи"), {100, 8, 40}, ','),
            U("Цена продажи: 8 а.\nс ") + HistoryDateText(40));
}

TEST_F(HistoryWindowTest, TheChartsDescriptionSumsUpTheProfit) {
  RecordFortyDays();
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  const double profits[] = {RowAt(7, 100).UnitProfit, RowAt(8, 100).UnitProfit,
                            RowAt(8, 110).UnitProfit};
  const auto [lowest, highest] = std::minmax_element(std::begin(profits), std::end(profits));
  EXPECT_EQ(Named<QChartView>(*window, "h_chart")->accessibleDescription(),
            U("Прибыль с 1: от ") + Money(*lowest) + U(" до ") + Money(*highest) +
                U(" а., сейчас ") + Money(profits[2]));
}

// Crystal, ore and rope differ a hundredfold: each is drawn as its change from its first value,
// which the legend names; the table keeps the prices.
TEST_F(HistoryWindowTest, TheMaterialsAreDrawnEachAsAChangeFromItsFirstValue) {
  RecordFortyDays();
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  Click(Named<QRadioButton>(*window, "h_view_materials"));
  auto* table = Named<QTableView>(*window, "h_table");
  EXPECT_EQ(Titles(table),
            QStringList({U("Дата"), U("Кристалл D"), U("Soul Ore"), U("Rope of Magic D")}));
  QStringList legend;
  for (QAbstractSeries* series : ChartOf(*window)->series()) legend << series->name();
  EXPECT_EQ(legend, QStringList({U("Кристалл D, % от 100 а."), U("Soul Ore, % от 10 а."),
                                 U("Rope of Magic D, % от 2000 а.")}));
  EXPECT_EQ(ChartOf(*window)->axes(Qt::Vertical).value(0)->titleText(), U("Изменение, %"));
  const auto crystal = qobject_cast<QLineSeries*>(ChartOf(*window)->series()[0])->points();
  EXPECT_EQ(crystal.front().y(), 0);
  EXPECT_EQ(crystal.back().y(), 10);  // 110 is 10 % above 100
  EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("110"));
  EXPECT_EQ(Cell(table, 2, 1), QStringLiteral("100"));
  EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("2000"));
  EXPECT_TRUE(Named<QChartView>(*window, "h_chart")
                  ->accessibleDescription()
                  .startsWith(U("Кристалл D: от 100 до 110 а., сейчас 110; Soul Ore: ")));
  Click(Named<QRadioButton>(*window, "h_view_shot"));
  EXPECT_EQ(Titles(table).size(), 5);
  // Its words, not the unit alone.
  EXPECT_EQ(ChartOf(*window)->axes(Qt::Vertical).value(0)->titleText(), U("За единицу, а."));
}

// Both fixture shots made D: each one's profit at every moment either's prices moved.
TEST_F(HistoryWindowTest, TheGradeViewDrawsTheProfitOfEveryRecipeOfTheGrade) {
  RecordFortyDays();
  recipes[1].Grade = "d";
  folder.Edit("config.xml", "<c>15</c>", "<d>15</d>");
  Settings edited;
  FakeControls controls(edited);
  edited.Load("config.xml", controls);
  edited.Prices().Store(edited.Prices().ElementOf(recipes[0]), 8);
  auto opened = OpenOn(edited.Prices(), &history, 0);
  THistory& window = *opened;
  ChoosePeriod(window, AllTime);
  Click(Named<QRadioButton>(window, "h_view_grade"));
  auto* table = Named<QTableView>(window, "h_table");
  EXPECT_EQ(Titles(table), QStringList({U("Дата"), U("Soulshot D"), U("Заряд духа D")}));
  QStringList legend;
  for (QAbstractSeries* series : ChartOf(window)->series()) legend << series->name();
  EXPECT_EQ(legend, Titles(table).mid(1));
  EXPECT_EQ(ChartOf(window)->axes(Qt::Vertical).value(0)->titleText(), U("Прибыль с 1, а."));
  ASSERT_EQ(table->model()->rowCount(), 3);
  const std::int32_t crystals[] = {110, 100, 100};
  const std::int32_t prices[] = {8, 8, 7};
  for (int row = 0; row < 3; ++row) {
    CalcEntries at = entries;
    at.CrystalPrices[0] = crystals[row];
    EXPECT_EQ(Cell(table, row, 1), Money(RowAt(prices[row], crystals[row]).UnitProfit)) << row;
    // Заряд духа's price was never recorded: today's 15 holds throughout.
    EXPECT_EQ(Cell(table, row, 2), Money(ComputeOverviewRow(1, recipes[1], at, 15).UnitProfit))
        << row;
  }
  EXPECT_TRUE(Named<QChartView>(window, "h_chart")
                  ->accessibleDescription()
                  .contains(U("; Заряд духа D: от ")));
}

// With nothing to draw the chart and the table keep their places, and one line says why.
TEST_F(HistoryWindowTest, NothingToDrawKeepsTheLayoutAndSaysWhyInOneLine) {
  RecordFortyDays();
  auto drawn = Open(0);
  const QRect place = Named<QChartView>(*drawn, "h_chart")->geometry();
  const QRect tablePlace = Named<QTableView>(*drawn, "h_table")->geometry();
  drawn.reset();
  const struct {
    bool withHistory;
    int recipe;
    const char* why;
  } cases[] = {
      {true, 2, "Для этого рецепта история цен ещё не записана."},  // Blessed_Spiritshot S
      {false, 0, "История цен недоступна: файл history.sqlite не открылся."},
  };
  for (const auto& each : cases) {
    auto window = each.withHistory ? Open(each.recipe) : OpenWithout(each.recipe);
    auto* chart = Named<QChartView>(*window, "h_chart");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->geometry(), place);
    EXPECT_EQ(Named<QTableView>(*window, "h_table")->geometry(), tablePlace);
    EXPECT_EQ(chart->chart()->title(), U(each.why));
    EXPECT_FALSE(chart->chart()->title().contains(QLatin1Char('\n')));
    EXPECT_EQ(chart->accessibleDescription(), U(each.why));
    EXPECT_TRUE(chart->chart()->series().isEmpty());
    EXPECT_FALSE(Named<QPushButton>(*window, "b_export")->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(*window, "b_remove")->isEnabled());
  }
  // Choosing a recipe with a history shows it.
  auto window = Open(2);
  PickWithKeys(Named<DropDownList>(*window, "h_recipe"), 0);
  EXPECT_TRUE(ChartOf(*window)->title().isEmpty());
  EXPECT_EQ(ChartOf(*window)->series().size(), 4);
}

// The keyboard alone goes round the whole window, through the chart and the table, and neither
// keeps the focus; the table, tabbed into, stands on its newest row.
TEST_F(HistoryWindowTest, TabGoesRoundTheWindowAndIntoTheTablesNewestRow) {
  RecordFortyDays();
  auto window = Open(0);
  QApplication::setActiveWindow(window.get());
  Named<DropDownList>(*window, "h_recipe")->setFocus(Qt::TabFocusReason);
  QStringList visited;
  for (int step = 0; step < 9; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
    if (visited.back() == QStringLiteral("h_table")) {
      EXPECT_EQ(Named<QTableView>(*window, "h_table")->currentIndex().row(), 0);
    }
  }
  // "Вернуть запись" waits for a removal.
  EXPECT_EQ(visited, QStringList({"h_period", "h_view_shot", "h_chart", "h_table", "b_copy",
                                  "b_export", "b_remove", "b_close", "h_recipe"}));
}

}  // namespace
}  // namespace tessaly::test
