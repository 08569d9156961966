/*
 * Sets up prices, recipes and a recorded history, opens the history window on them, and reads back
 * what it shows. The constructor fills the entries, and the three ways of opening end in OpenOn,
 * which differs only in the prices and history it is given. The free functions then read the
 * window's table and chart or pick its period. Tests that need past prices must call
 * RecordFortyDays before they open the window.
 */
#include "history_window.h"

#include <QComboBox>

#include "calc/entry_codes.h"

namespace tessaly::test {

HistoryWindowTest::HistoryWindowTest() {
  // Settings under this key outlive a test, so they are cleared before a window can read them.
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
}

// Each event holds only the prices that changed, so a moment's figures combine several events:
// five days ago the selling price is 8 from the second, the D crystal still 100 from the first.
void HistoryWindowTest::RecordFortyDays() {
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

std::unique_ptr<THistory> HistoryWindowTest::OpenOn(ProductPrices& prices, PriceHistory* file,
                                                    int recipe, MarketFee fee) {
  // All windows of a test share feeSetting, so opening without a fee puts back the default one.
  feeSetting.SetFee(fee);
  auto window = std::make_unique<THistory>(
      WindowBasis{recipes, items, entries, kNoChoice, prices, feeSetting, file}, recipe, nullptr);
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  return window;
}

std::unique_ptr<THistory> HistoryWindowTest::Open(int recipe, MarketFee fee) {
  return OpenOn(settings.Prices(), &history, recipe, fee);
}

std::unique_ptr<THistory> HistoryWindowTest::OpenWithout(int recipe) {
  return OpenOn(settings.Prices(), nullptr, recipe);
}

OverviewRow HistoryWindowTest::RowAt(std::int32_t price, std::int32_t crystal,
                                     MarketFee fee) const {
  // Works on a copy, so the entries that windows are opened with keep their own crystal price.
  CalcEntries at = entries;
  at.CrystalPrices[0] = crystal;
  return ComputeOverviewRow(0, recipes[0], at, price, fee);
}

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
  // The enumerator serves as the position in the list, Week 0 to AllTime 3, so Period must keep
  // the list's order.
  PickWithKeys(Named<QComboBox>(window, "h_period"), period);
}

}  // namespace tessaly::test
