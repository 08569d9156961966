/*
 * Works the overview's table through key events, so that its own editing and paste handling run as
 * they do for a user. The helpers find the table by its object name and give it the focus before
 * sending keys; TypePrice gets its row from RowOf.
 */
#include "overview_actions.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QTest>

#include "shell/controls/numeric_field.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell_test_support.h"

namespace tessaly::test {

int RowOf(TOverview& overview, const char* name) {
  // This is the model the view shows, so the row is the one on the screen under the current
  // sorting and filter.
  QAbstractItemModel* model = Named<QTableView>(overview, "o_table")->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    if (model->index(row, OverviewModel::RecipeColumn).data().toString() == U(name)) return row;
  }
  return -1;
}

void TypePrice(TOverview& overview, const char* name, const char* price, Then then) {
  QTableView* table = Named<QTableView>(overview, "o_table");
  table->setFocus();
  table->setCurrentIndex(
      table->model()->index(RowOf(overview, name), OverviewModel::UnitPriceColumn));
  QTest::keyClick(table, Qt::Key_F2);
  auto* editor = table->findChild<NumericField*>(QStringLiteral("o_price"));
  // A recipe that is not shown gives row -1 and an invalid index, so F2 opens no editor. The
  // failed assertion leaves only this helper; the calling test goes on.
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, QString::fromLatin1(price));
  if (then == Then::LeaveOpen) return;
  QTest::keyClick(editor, Qt::Key_Return);
  // Enter commits on the next turn of the event loop; the closed editor then goes away.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Paste(TOverview& overview, const QString& text) {
  QApplication::clipboard()->setText(text);
  auto* table = Named<QTableView>(overview, "o_table");
  table->setFocus();
  QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(Activate(overview));
}

}  // namespace tessaly::test
