// The history window on a real history file, with the fixture's catalogue and prices: the
// fixture every history window test starts from.
#pragma once

#include <gtest/gtest.h>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QSettings>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <memory>

#include "calc/overview_rows.h"
#include "data/catalogue.h"
#include "data/product_prices.h"
#include "fake_controls.h"
#include "history/price_history.h"
#include "shell/common/market_fee_setting.h"
#include "shell/history/form_history.h"
#include "shell_test_support.h"

namespace tessaly::test {

inline constexpr std::int64_t kDay = 24 * 60 * 60;
enum Period { Week, Month, Quarter, AllTime };

// The fixture's Soulshot D: its selling price, the D crystal, Soul Ore and the D rope.
inline const char* const kPrice = "prices/soulshot/d";
inline const char* const kCrystal = "prices/crystal/d";

class HistoryWindowTest : public ::testing::Test {
 protected:
  HistoryWindowTest();

  // Forty days ago every price; ten days ago the selling price; two days ago the crystal.
  void RecordFortyDays();
  std::unique_ptr<THistory> Open(int recipe, MarketFee fee = {});
  std::unique_ptr<THistory> OpenWithout(int recipe);
  // Opens with these prices and history, the fee and the rest as the others.
  std::unique_ptr<THistory> OpenOn(ProductPrices& prices, PriceHistory* file, int recipe,
                                   MarketFee fee = {});
  // The overview's row of Soulshot D at these prices, with today's other entries.
  OverviewRow RowAt(std::int32_t price, std::int32_t crystal, MarketFee fee = {}) const;

  WorkingFolder folder;
  Settings settings;
  TXml recipesXml;
  std::vector<TRecipe> recipes;
  CalcEntries entries;
  PriceHistory history{folder.Path("history.sqlite").string()};
  std::int64_t now = QDateTime::currentSecsSinceEpoch();
  MarketFeeSetting feeSetting{nullptr};
  const std::vector<TItem> items;
};

QString Money(double value);
QString Cell(QTableView* table, int row, int column);
QStringList Titles(QTableView* table);
QChart* ChartOf(THistory& window);
void ChoosePeriod(THistory& window, Period period);

}  // namespace tessaly::test
