// An entry recorded by mistake taken out of the history from its window: after a confirmation,
// the table, the chart and the summary follow, Ctrl+Z puts it back, the row of now is no entry,
// and a history that refuses the write leaves the window as it was and says so in one line.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>

#include "history_file.h"
#include "history_window.h"
#include "shell/history/history_model.h"

namespace tessaly::test {
namespace {

class HistoryRemoval : public HistoryWindowTest {
 protected:
  HistoryRemoval() { RecordFortyDays(); }

  // The user marks a row and presses Delete; the box is answered with `answer`.
  QString RemoveRow(THistory& window, int row, const char* answer) {
    auto* table = Named<QTableView>(window, "h_table");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, 0));
    QString asked;
    ModalVisitor<QMessageBox> user([&](QMessageBox& box) {
      asked = box.text();
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == U(answer)) button->click();
      }
    });
    QTest::keyClick(table, Qt::Key_Delete);
    QTest::qWait(50);
    return asked;
  }

  QString Summary(THistory& window) {
    return Named<QChartView>(window, "h_chart")->accessibleDescription();
  }
  QString Status(THistory& window) { return Named<QLabel>(window, "h_status")->text(); }
};

TEST_F(HistoryRemoval, ARemovedEntryLeavesTableChartAndSummaryAndCtrlZPutsItBack) {
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  auto* table = Named<QTableView>(*window, "h_table");
  const QString summary = Summary(*window);
  const std::vector<PriceChange> recorded = history.ChangesOf({kPrice, kCrystal});

  // Kept when the player thinks again.
  EXPECT_TRUE(RemoveRow(*window, 1, "Оставить").contains(HistoryDateText(now - 10 * kDay)));
  EXPECT_EQ(table->model()->rowCount(), 3);

  RemoveRow(*window, 1, "Удалить");  // the 8 of ten days ago
  EXPECT_EQ(history.ChangesOf({kPrice}).size(), 1u);
  // 8 is still in force in config.xml, so the first row is now the unrecorded "сейчас".
  ASSERT_EQ(table->model()->rowCount(), 3);
  EXPECT_EQ(Cell(table, 0, 0), U("сейчас"));
  EXPECT_EQ(Cell(table, 1, 1), QStringLiteral("7"));
  EXPECT_NE(Summary(*window), summary);
  EXPECT_EQ(qobject_cast<QLineSeries*>(ChartOf(*window)->series()[0])->points()[1].y(), 7);
  EXPECT_TRUE(Status(*window).contains(U("удалена из истории")));
  EXPECT_TRUE(Named<QPushButton>(*window, "b_undo")->isEnabled());

  // The row of now is not in the history.
  RemoveRow(*window, 0, "Удалить");
  EXPECT_TRUE(Status(*window).startsWith(U("Строка «сейчас»")));

  QApplication::setActiveWindow(window.get());
  QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(history.ChangesOf({kPrice, kCrystal}).size(), recorded.size());
  EXPECT_EQ(Summary(*window), summary);
  EXPECT_EQ(Cell(table, 1, 0), HistoryDateText(now - 10 * kDay));
  EXPECT_FALSE(Named<QPushButton>(*window, "b_undo")->isEnabled());
}

TEST_F(HistoryRemoval, AHistoryThatRefusesTheWriteKeepsTheWindowAndSaysSo) {
  ExecuteSql(folder.Path("history.sqlite").string(),
             "CREATE TRIGGER refuse BEFORE DELETE ON price_change BEGIN "
             "SELECT RAISE(ABORT, 'read-only'); END");
  auto window = Open(0);
  auto* table = Named<QTableView>(*window, "h_table");
  const QRect place = table->geometry();
  const int rows = table->model()->rowCount();
  RemoveRow(*window, 0, "Удалить");
  EXPECT_EQ(table->model()->rowCount(), rows);
  EXPECT_EQ(table->geometry(), place);
  EXPECT_TRUE(Status(*window).startsWith(U("История цен не записывается")))
      << Status(*window).toStdString();
  EXPECT_FALSE(Status(*window).contains(QLatin1Char('\n')));
  EXPECT_FALSE(Named<QPushButton>(*window, "b_remove")->isEnabled());
}

TEST_F(HistoryRemoval, AHistoryOpenedReadOnlyIsShownAndOffersNoRemoval) {
  PriceHistory readOnly(folder.Path("history.sqlite").string(), HistoryAccess::ReadOnly);
  ASSERT_FALSE(readOnly.Writable());
  auto window = OpenOn(settings.Prices(), &readOnly, 0);
  ChoosePeriod(*window, AllTime);
  EXPECT_EQ(Named<QTableView>(*window, "h_table")->model()->rowCount(), 3);
  EXPECT_EQ(ChartOf(*window)->series().size(), 4);
  EXPECT_FALSE(Named<QPushButton>(*window, "b_remove")->isEnabled());
  EXPECT_EQ(Status(*window), U("История цен открыта только для чтения: записи из неё не удалить."));
}

}  // namespace
}  // namespace tessaly::test
