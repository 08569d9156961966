// The price history window on a real history file: its period filter, its table against the
// recorded events and the overview's figures, the copy, the CSV file, the summary a screen reader
// hears, the choice of series and a recipe with no history yet.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <memory>

#include "calc/overview_rows.h"
#include "data/catalogue.h"
#include "data/product_prices.h"
#include "fake_controls.h"
#include "file_bytes.h"
#include "history/price_history.h"
#include "shell/common/market_fee_setting.h"
#include "shell/controls/drop_down_list.h"
#include "shell/history/form_history.h"
#include "shell/history/history_model.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
enum Period { Week, Month, Quarter, AllTime };

// The fixture's Soulshot D: its selling price, the D crystal, Soul Ore and the D rope.
const char* const kPrice = "prices/soulshot/d";
const char* const kCrystal = "prices/crystal/d";

class HistoryWindowTest : public ::testing::Test {
 protected:
  HistoryWindowTest() {
    QSettings().remove(QStringLiteral("history"));
    FakeControls controls(settings);
    settings.Load("config.xml", controls);
    LoadRecipes(recipesXml, "recipes.xml", recipes, [](const std::string&) {});
    entries.MaterialCount = 1000;
    entries.SoulOrePrice = 10;
    entries.SpiritOrePrice = 12;
    entries.TravelCost = 500;
    entries.CrystalPrices = {110, 200, 300, 400, 500};
    entries.RopePrices = {2000, 2100, 2200, 2300, 2400};
    // Forty days ago every price; ten days ago the selling price; two days ago the crystal.
    history.Record({{kPrice, 7},
                    {kCrystal, 100},
                    {"prices/soul_ore", 10},
                    {"prices/rope_of_magic/d", 2000},
                    {"prices/crystal/c", 200}},
                   now - 40 * kDay);
    history.Record({{kPrice, 8}}, now - 10 * kDay);
    history.Record({{kCrystal, 110}, {"prices/crystal/c", 210}}, now - 2 * kDay);
    // The prices in force are the last recorded ones.
    settings.Prices().Store(settings.Prices().ElementOf(recipes[0]), 8);
  }

  std::unique_ptr<THistory> Open(int recipe, MarketFee fee = {}) {
    feeSetting.SetFee(fee);
    const std::vector<TItem> items;
    auto window = std::make_unique<THistory>(
        WindowBasis{recipes, items, entries, kNoChoice, settings.Prices(), feeSetting, &history},
        recipe, nullptr);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  // The overview's row of Soulshot D at these prices, with today's other entries.
  OverviewRow RowAt(std::int32_t price, std::int32_t crystal, MarketFee fee = {}) const {
    CalcEntries at = entries;
    at.CrystalPrices[0] = crystal;
    return ComputeOverviewRow(0, recipes[0], at, price, fee);
  }

  WorkingFolder folder;
  Settings settings;
  TXml recipesXml;
  std::vector<TRecipe> recipes;
  CalcEntries entries;
  PriceHistory history{folder.Path("history.sqlite").string()};
  std::int64_t now = QDateTime::currentSecsSinceEpoch();
  MarketFeeSetting feeSetting{nullptr};
};

QString Money(double value) {
  return Localised(FormatReportNumber(value, ',').c_str());
}

QString Cell(QTableView* table, int row, int column) {
  return table->model()->index(row, column).data().toString();
}

QStringList Titles(QTableView* table) {
  QStringList titles;
  for (int column = 0; column < table->model()->columnCount(); ++column) {
    titles << table->model()->headerData(column, Qt::Horizontal).toString();
  }
  return titles;
}

QChart* ChartOf(THistory& window) {
  return Named<QChartView>(window, "h_chart")->chart();
}

void ChoosePeriod(THistory& window, Period period) {
  PickWithKeys(Named<QComboBox>(window, "h_period"), period);
}

TEST_F(HistoryWindowTest, TheTableHoldsTheRecordedMomentsWithTheOverviewsFigures) {
  for (const MarketFee fee : {MarketFee{}, MarketFee::FromHundredths(500)}) {
    auto window = Open(0, fee);
    ChoosePeriod(*window, AllTime);
    auto* table = Named<QTableView>(*window, "h_table");
    EXPECT_EQ(Titles(table), QStringList({U("Дата"), U("Цена продажи"), U("Себестоимость 1"),
                                          U("Безубыточная цена"), U("Прибыль с 1")}));
    const std::int64_t moments[] = {now - 40 * kDay, now - 10 * kDay, now - 2 * kDay};
    const OverviewRow rows[] = {RowAt(7, 100, fee), RowAt(8, 100, fee), RowAt(8, 110, fee)};
    ASSERT_EQ(table->model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(Cell(table, row, 0), HistoryDateText(moments[row]));
      EXPECT_EQ(Cell(table, row, 1), QString::number(rows[row].UnitPrice));
      EXPECT_EQ(Cell(table, row, 2), Money(rows[row].UnitCost));
      EXPECT_EQ(Cell(table, row, 3), QString::number(rows[row].BreakEvenPrice));
      EXPECT_EQ(Cell(table, row, 4), Money(rows[row].UnitProfit));
    }
    // Today's prices are the last recorded ones: the last line is today's overview row.
    const OverviewRow today = ComputeOverviewRow(0, recipes[0], entries, 8, fee);
    EXPECT_EQ(Cell(table, 2, 4), Money(today.UnitProfit));
  }
}

TEST_F(HistoryWindowTest, ThePeriodKeepsItsMomentsAndCarriesTheValueInForceIntoIt) {
  auto window = Open(0);
  auto* table = Named<QTableView>(*window, "h_table");
  const struct {
    Period period;
    int rows;
  } cases[] = {{Week, 1}, {Month, 2}, {Quarter, 3}, {AllTime, 3}, {Week, 1}};
  for (const auto& each : cases) {
    ChoosePeriod(*window, each.period);
    EXPECT_EQ(table->model()->rowCount(), each.rows) << each.period;
    // Every series runs over the whole period, from the price in force at its start.
    const auto series = ChartOf(*window)->series();
    ASSERT_EQ(series.size(), 4);
    const auto* price = qobject_cast<QLineSeries*>(series[0]);
    const auto points = price->points();
    ASSERT_FALSE(points.isEmpty());
    // A price that did not move in the period has its ends marked, or a short one would vanish.
    EXPECT_EQ(price->pointsVisible(), each.period == Week) << each.period;
    const std::int64_t start = each.period == AllTime ? now - 40 * kDay
                               : each.period == Week  ? now - 7 * kDay
                               : each.period == Month ? now - 30 * kDay
                                                      : now - 90 * kDay;
    const std::int64_t first = std::max(start, now - 40 * kDay);
    // The window reads the clock when the period is chosen: after the test read it, and no
    // later than now, however long a busy machine took in between.
    const std::int64_t elapsed = QDateTime::currentSecsSinceEpoch() - now;
    const auto shownFirst = static_cast<std::int64_t>(points.front().x() / 1000);
    EXPECT_GE(shownFirst, first);
    EXPECT_LE(shownFirst, first + elapsed);
    EXPECT_GE(static_cast<std::int64_t>(points.back().x() / 1000), now);
    EXPECT_EQ(points.back().y(), 8);
  }
}

TEST_F(HistoryWindowTest, CtrlCCopiesTheWholeTableAsTabSeparatedText) {
  auto window = Open(0);
  ChoosePeriod(*window, Month);
  auto* table = Named<QTableView>(*window, "h_table");
  table->setFocus();
  QApplication::clipboard()->clear();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4);  // the titles, two moments and the empty rest after the last end
  EXPECT_EQ(lines[0], Titles(table).join(QLatin1Char('\t')));
  const OverviewRow row = RowAt(8, 110);
  EXPECT_EQ(lines[2],
            QStringList({HistoryDateText(now - 2 * kDay), QStringLiteral("8"), Money(row.UnitCost),
                         QString::number(row.BreakEvenPrice), Money(row.UnitProfit)})
                .join(QLatin1Char('\t')));
  EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(HistoryWindowTest, TheCsvFileIsUtf8WithAByteOrderMarkAndSemicolons) {
  auto window = Open(0);
  ChoosePeriod(*window, Week);
  const std::string fileName = folder.Path("history.csv").string();
  ModalVisitor<QFileDialog> user([&](QFileDialog& dialog) {
    // The user types the file's name over the one offered.
    Named<QLineEdit>(dialog, "fileNameEdit")->setText(QString::fromStdString(fileName));
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  Click(Named<QPushButton>(*window, "b_export"));
  ASSERT_EQ(user.visits, 1);
  const OverviewRow row = RowAt(8, 110);
  const QString expected =
      U("Дата;Цена продажи;Себестоимость 1;Безубыточная цена;Прибыль с 1\r\n") +
      HistoryDateText(now - 2 * kDay) + QStringLiteral(";8;") + Money(row.UnitCost) +
      QLatin1Char(';') + QString::number(row.BreakEvenPrice) + QLatin1Char(';') +
      Money(row.UnitProfit) + QStringLiteral("\r\n");
  EXPECT_EQ(ReadBytes(fileName), "\xEF\xBB\xBF" + expected.toStdString());
}

TEST_F(HistoryWindowTest, TheChartsDescriptionSumsUpTheProfit) {
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  const double profits[] = {RowAt(7, 100).UnitProfit, RowAt(8, 100).UnitProfit,
                            RowAt(8, 110).UnitProfit};
  const auto [lowest, highest] = std::minmax_element(std::begin(profits), std::end(profits));
  EXPECT_EQ(Named<QChartView>(*window, "h_chart")->accessibleDescription(),
            U("Прибыль с 1: от ") + Money(*lowest) + U(" до ") + Money(*highest) +
                U(" а., сейчас ") + Money(profits[2]));
}

TEST_F(HistoryWindowTest, TheMaterialsChoiceDrawsTheGradesPrices) {
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  Click(Named<QRadioButton>(*window, "h_view_materials"));
  auto* table = Named<QTableView>(*window, "h_table");
  const QStringList titles = {U("Кристалл D"), U("Soul Ore"), U("Rope of Magic D")};
  EXPECT_EQ(Titles(table), QStringList({U("Дата")}) + titles);
  QStringList drawn;
  for (QAbstractSeries* series : ChartOf(*window)->series()) drawn << series->name();
  EXPECT_EQ(drawn, titles);
  EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("100"));
  EXPECT_EQ(Cell(table, 2, 1), QStringLiteral("110"));
  EXPECT_EQ(Cell(table, 2, 3), QStringLiteral("2000"));
  EXPECT_TRUE(Named<QChartView>(*window, "h_chart")
                  ->accessibleDescription()
                  .startsWith(U("Кристалл D: от 100 до 110 а., сейчас 110; Soul Ore: ")));
  Click(Named<QRadioButton>(*window, "h_view_shot"));
  EXPECT_EQ(Titles(table).size(), 5);
}

TEST_F(HistoryWindowTest, ARecipeWithNoHistorySaysSoAndDrawsNothing) {
  auto window = Open(2);  // Blessed_Spiritshot S: none of its prices was recorded
  auto* line = Named<QLabel>(*window, "h_empty");
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), U("Для этого рецепта история цен ещё не записана."));
  EXPECT_FALSE(Named<QChartView>(*window, "h_chart")->isVisible());
  EXPECT_TRUE(ChartOf(*window)->series().isEmpty());
  EXPECT_FALSE(Named<QPushButton>(*window, "b_export")->isEnabled());
  // Choosing a recipe with a history shows it.
  PickWithKeys(Named<DropDownList>(*window, "h_recipe"), 0);
  EXPECT_FALSE(line->isVisible());
  EXPECT_EQ(ChartOf(*window)->series().size(), 4);
}

// The keyboard alone goes round the whole window, through the chart and the table, and neither
// keeps the focus.
TEST_F(HistoryWindowTest, TabGoesRoundTheWindowWithoutATrap) {
  auto window = Open(0);
  QApplication::setActiveWindow(window.get());
  Named<DropDownList>(*window, "h_recipe")->setFocus(Qt::TabFocusReason);
  QStringList visited;
  for (int step = 0; step < 9; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited, QStringList({"h_period", "h_view_shot", "h_chart", "h_table", "b_copy",
                                  "b_export", "b_close", "h_recipe", "h_period"}));
}

}  // namespace
}  // namespace tessaly::test
