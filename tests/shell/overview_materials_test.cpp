// The material prices under the overview's basis line, through the real windows: a price typed
// there is the main window's field's, which the rows, the line above them, the report on screen,
// the plan and config.xml follow, and the history records at close; Undo takes it back as one
// step.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <string>

#include "added_windows_test.h"
#include "base/cp1251.h"
#include "history_file.h"
#include "overview_actions.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/status_line.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/plan/form_plan.h"
#include "shell/windows/form_output.h"
#include "shell/windows/report_list.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

class OverviewMaterials : public AddedWindowsTest {
 protected:
  // The prices of the latest event of the history, "key=value" in the order recorded, UTF-8.
  std::string LastEvent() const {
    return Cp1251ToUtf8(SqlText(
        folder.Path("history.sqlite").string(),
        "SELECT group_concat(price, ' ') FROM (SELECT k.key || '=' || c.value AS price FROM "
        "price_change c JOIN price_key k ON k.id = c.price_key WHERE c.event = (SELECT max(id) "
        "FROM event) ORDER BY c.id)"));
  }
  QString Soulshot(TOverview& overview, int column) {
    QAbstractItemModel* rows = Named<QTableView>(overview, "o_table")->model();
    return rows->index(RowOf(overview, "Soulshot"), column).data().toString();
  }
  void Undo(TOverview& overview) {
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_Z, Qt::ControlModifier);
  }
  QString Told(TOverview& overview) { return Named<StatusLine>(overview, "o_status")->text(); }
};

TEST_F(OverviewMaterials, ATypedPriceIsTheMainWindowsAndTheReportThePlanAndTheFileFollowIt) {
  Start();
  int reports = 0;
  QString reportAfter;
  // The report stays open behind the overview, and is read once it closes.
  user.closeOutput = [&](TOutput& output) {
    if (reports++ == 0) Click(output.b_overview);
    reportAfter = output.Info->ReportText();
    output.b_close->click();
  };
  QString costBefore;
  QString costAfter;
  QString basis;
  QStringList plan;
  ModalVisitor<TPlan> plans([&](TPlan& window) { plan = window.Lines(); });
  ModalVisitor<TOverview> visitor([&](TOverview& overview) {
    Named<QComboBox>(overview, "o_grade")->setCurrentIndex(0);
    // The fields show the main window's prices; the ropes only with a packing.
    EXPECT_EQ(Named<NumericField>(overview, "o_c1p")->Value(), 100);
    EXPECT_EQ(Named<NumericField>(overview, "o_t1p")->Value(), 500);
    EXPECT_FALSE(Named<NumericField>(overview, "o_r1p")->isVisibleTo(&overview));
    EXPECT_EQ(Named<NumericField>(overview, "o_c1p")->accessibleName(),
              U("Цены на кристаллы, D Grade"));
    costBefore = Soulshot(overview, OverviewModel::UnitCostColumn);
    Retype(Named<NumericField>(overview, "o_c1p"), QStringLiteral("150"));
    costAfter = Soulshot(overview, OverviewModel::UnitCostColumn);
    basis = Named<QLabel>(overview, "o_basis")->text();
    auto* table = Named<QTableView>(overview, "o_table");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(RowOf(overview, "Soulshot"), 0));
    Click(Named<QPushButton>(overview, "b_plan"));
  });
  Click(Named<QPushButton>(Main(), "b_calc"));
  ASSERT_EQ(visitor.visits, 1);
  EXPECT_EQ(Named<NumericField>(Main(), "c1p")->Value(), 150);
  // Soulshot D takes 1000 crystals for 3 units at 100 а. each, and at 150 а. now.
  EXPECT_NE(costAfter, costBefore);
  EXPECT_TRUE(basis.contains(QStringLiteral("Crystal D 150"))) << basis.toStdString();
  EXPECT_TRUE(reportAfter.contains(Localised("Себестоимость 1 Soulshot: D Grade: ") + costAfter))
      << reportAfter.toStdString();
  EXPECT_EQ(plans.visits, 1);
  EXPECT_TRUE(plan.join(QLatin1Char('\n')).contains(QStringLiteral("150")))
      << plan.join('\n').toStdString();
  Main().close();
  program.reset();
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "crystal", "d"}), 150);
  EXPECT_EQ(LastEvent(), "prices/crystal/d=150");
}

TEST_F(OverviewMaterials, UndoTakesBackATypedPriceAsOneStepAndTheMainWindowFollows) {
  Start();
  QStringList told;
  QStringList fields;
  ModalVisitor<TOverview> visitor([&](TOverview& overview) {
    auto* ore = Named<NumericField>(overview, "o_o1p");
    Retype(ore, QStringLiteral("125"));
    Retype(Named<NumericField>(overview, "o_t1p"), QStringLiteral("700"));
    const auto state = [&] {
      fields << QStringLiteral("%1/%2 %3/%4")
                    .arg(ore->Value())
                    .arg(Named<NumericField>(Main(), "o1p")->Value())
                    .arg(Named<NumericField>(overview, "o_t1p")->Value())
                    .arg(Named<NumericField>(Main(), "t1p")->Value());
    };
    state();
    Undo(overview);
    told << Told(overview);
    state();
    Undo(overview);
    told << Told(overview);
    state();
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    told << Told(overview);
    state();
  });
  ASSERT_TRUE(Activate(Main()));
  QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(visitor.visits, 1);
  EXPECT_EQ(fields, (QStringList{"125/125 700/700", "125/125 500/500", "10/10 500/500",
                                 "125/125 500/500"}));
  EXPECT_EQ(told, (QStringList{U("Отменено: Дорога, цена 700 → 500"),
                               U("Отменено: Soul Ore, цена 125 → 10"),
                               U("Повторено: Soul Ore, цена 10 → 125")}));
}

}  // namespace
}  // namespace tessaly::test
