// The overview's budget through the real windows: a sum typed beside the fee adds what it makes of
// each recipe and ranks the rows by it, exactly as the purchase plan of that sum; an empty field
// leaves the window as it is without one; text that is no sum is told on the status line and the
// sum before stays.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "added_windows_test.h"
#include "calc/entry_codes.h"
#include "calc/purchase_plan.h"
#include "overview_actions.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/plan/form_plan.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

QSortFilterProxyModel* View(TOverview& overview) {
  return static_cast<QSortFilterProxyModel*>(Named<QTableView>(overview, "o_table")->model());
}

// The view's column that shows a column of the model, -1 while it is left out.
int ViewColumn(TOverview& overview, int column) {
  QSortFilterProxyModel* view = View(overview);
  return view->mapFromSource(view->sourceModel()->index(0, column)).column();
}

QString Cell(TOverview& overview, int row, int column) {
  return View(overview)->index(row, ViewColumn(overview, column)).data().toString();
}

// Where each control of the window stands and what it says: "o_fee 575,35 42x28 0"; the status
// line only where it stands, as it tells each change.
std::vector<std::string> Places(TOverview& overview) {
  std::vector<std::string> places;
  for (const char* name : {"o_basis", "o_grade", "o_sort", "o_descending", "o_fee", "o_table",
                           "b_copy", "b_paste", "b_plan", "b_history", "b_close", "o_status"}) {
    auto* control = Named<QWidget>(overview, name);
    const QPoint at = control->mapTo(&overview, QPoint(0, 0));
    QString text = control->property("text").toString();
    if (auto* list = qobject_cast<QComboBox*>(control)) text = list->currentText();
    if (control->objectName() == QStringLiteral("o_status")) text.clear();
    places.push_back(QStringLiteral("%1 %2,%3 %4x%5 %6")
                         .arg(QString::fromLatin1(name))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(control->width())
                         .arg(control->height())
                         .arg(text)
                         .toStdString());
  }
  return places;
}

// The controls that Tab reaches, in its order, from the grade list round to it.
QStringList TabChain(TOverview& overview) {
  QStringList chain;
  QWidget* start = Named<QWidget>(overview, "o_grade");
  QWidget* widget = start;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&overview)) {
      chain << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget != start && chain.size() < 40);
  return chain;
}

class OverviewBudget : public AddedWindowsTest {
 protected:
  void Open(const std::function<void(TOverview&)>& act) {
    ModalVisitor<TOverview> visitor([&](TOverview& overview) {
      Named<QComboBox>(overview, "o_grade")->setCurrentIndex(0);  // every grade
      act(overview);
    });
    ASSERT_TRUE(Activate(program->Main()));
    QTest::keyClick(&program->Main(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(visitor.visits, 1);
  }
};

TEST_F(OverviewBudget, EmptyLeavesTheWindowAsWithoutIt) {
  Start();
  Open([&](TOverview& overview) {
    auto* budget = Named<QLineEdit>(overview, "o_budget");
    EXPECT_TRUE(budget->text().isEmpty());
    EXPECT_EQ(budget->accessibleName(), U("Сумма, а."));
    EXPECT_FALSE(overview.Budget());
    EXPECT_EQ(View(overview)->columnCount(), OverviewModel::PackProfitColumn);
    // The field comes after the fee, in the bar and in the keyboard order.
    EXPECT_EQ(TabChain(overview),
              (QStringList{"o_grade", "o_sort", "o_descending", "o_fee", "o_budget", "o_table",
                           "b_copy", "b_paste", "b_plan", "b_history", "b_close", "o_c1p", "o_c2p",
                           "o_c3p", "o_c4p", "o_c5p", "o_o1p", "o_o2p", "o_t1p"}));
    EXPECT_GT(budget->mapTo(&overview, QPoint(0, 0)).x(),
              Named<QWidget>(overview, "o_fee")->mapTo(&overview, QPoint(0, 0)).x());

    // Without the field and its label every other control stays where it is; a sum typed and
    // taken away again leaves them there too, at the window's size before it. The sum's columns
    // widen the window where the screen has room for them, as on a large display, and it keeps
    // that width when they go.
    const auto places = Places(overview);
    const QSize size = overview.size();
    budget->hide();
    for (QLabel* label : overview.findChildren<QLabel*>()) {
      if (label->buddy() == budget) label->hide();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Places(overview), places);
    budget->show();
    Retype(budget, QStringLiteral("500000"));
    Retype(budget, QString());
    overview.resize(size);
    QCoreApplication::processEvents();
    EXPECT_FALSE(overview.Budget());
    EXPECT_EQ(View(overview)->columnCount(), OverviewModel::PackProfitColumn);
    EXPECT_EQ(Places(overview), places);
  });
}

TEST_F(OverviewBudget, ASumRanksTheRowsByWhatItEarnsAsItsPlanDoes) {
  Start();
  Open([&](TOverview& overview) {
    Retype(Named<QLineEdit>(overview, "o_budget"), QStringLiteral("500 000"));
    EXPECT_EQ(overview.Budget(), 500000);
    QTableView* table = Named<QTableView>(overview, "o_table");
    const int crafts = ViewColumn(overview, OverviewModel::BudgetCraftsColumn);
    const int profit = ViewColumn(overview, OverviewModel::BudgetProfitColumn);
    ASSERT_EQ(crafts, OverviewModel::PackProfitColumn);
    ASSERT_EQ(profit, crafts + 1);
    EXPECT_EQ(View(overview)->headerData(crafts, Qt::Horizontal).toString(), U("Крафтов на сумму"));
    EXPECT_EQ(View(overview)->headerData(profit, Qt::Horizontal).toString(),
              U("Прибыль на сумму, к."));
    // Ranked by the sum's profit, highest first, with the sort list saying so.
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), profit);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(Named<QComboBox>(overview, "o_sort")->currentText(), U("Прибыль на сумму, к."));
    // The status line tells the best of them, as a screen reader hears it.
    const QString best = Cell(overview, 0, OverviewModel::RecipeColumn) + QLatin1Char(' ') +
                         Cell(overview, 0, OverviewModel::GradeColumn);
    const QString told = Named<StatusLine>(overview, "o_status")->text();
    EXPECT_TRUE(told.startsWith(U("На 500\u00A0000а. больше всего прибыли даёт ") + best + U(": ") +
                                Cell(overview, 0, OverviewModel::BudgetProfitColumn) + U("к. за ")))
        << told.toStdString();
    double last = 1e300;
    for (int row = 0; row < View(overview)->rowCount(); ++row) {
      const QVariant value = View(overview)->index(row, profit).data(OverviewModel::SortRole);
      if (!value.isValid()) continue;
      EXPECT_LE(value.toDouble(), last) << row;
      last = value.toDouble();
    }

    // Each row's crafts are the most whose plan the sum pays: the plan of that many crafts'
    // units typed in fits it, one craft more does not, and its profit is the row's.
    const OverviewModel& rows = overview.Model();
    for (int row = 0; row < rows.rowCount(); ++row) {
      const OverviewRow& figures = rows.Row(row);
      ASSERT_TRUE(figures.Budget);
      const TRecipe& recipe = rows.Recipes().at(figures.Recipe);
      SCOPED_TRACE(recipe.Name + " " + recipe.Grade);
      PlanEntries entries = rows.BudgetPlanEntries(row);
      EXPECT_EQ(entries.Source, CrystalSource::Cheaper);
      const std::int64_t perCraft = recipe.Product;
      entries.Target.Count = figures.Budget->Crafts * perCraft;
      const PurchasePlan plan = ComputePurchasePlan(recipe, entries);
      EXPECT_EQ(plan.Crafts, figures.Budget->Crafts);
      EXPECT_LE(plan.Outlay, 500000);
      entries.Target.Count += perCraft;
      EXPECT_GT(ComputePurchasePlan(recipe, entries).Outlay, 500000);
      if (figures.Budget->Profit) {
        EXPECT_DOUBLE_EQ(*figures.Budget->Profit, static_cast<double>(plan.Profit / 1000));
      }
    }

    // The copy carries the columns, and a fee lengthens the profit's title as the others'.
    EXPECT_TRUE(overview.RowsText()
                    .section(QLatin1Char('\n'), 0, 0)
                    .endsWith(U("\tКрафтов на сумму\tПрибыль на сумму, к.")));
    Retype(Named<FeeField>(overview, "o_fee"), Localised("5"));
    EXPECT_TRUE(overview.RowsText()
                    .section(QLatin1Char('\n'), 0, 0)
                    .endsWith(U("\tКрафтов на сумму\tПрибыль на сумму после комиссии, к.")));
  });
}

// A sum that makes more than the plan counts says so, in the cell and on the status line, and
// ranks its row above every figure: it makes more than any of them.
TEST_F(OverviewBudget, ASumPastThePlansLimitSaysSoAndRanksFirst) {
  Start();
  Open([&](TOverview& overview) {
    const QString past = U("вышло бы больше 1\u00A0000\u00A0000 шт.: столько план не считает.");
    auto* budget = Named<QLineEdit>(overview, "o_budget");
    Retype(budget, QStringLiteral("10000000"));
    const int row = RowOf(overview, "Soulshot");
    EXPECT_EQ(row, 0);
    for (const int column :
         {OverviewModel::BudgetCraftsColumn, OverviewModel::BudgetProfitColumn}) {
      EXPECT_EQ(Cell(overview, row, column), QString());
      EXPECT_EQ(
          View(overview)->index(row, ViewColumn(overview, column)).data(Qt::ToolTipRole).toString(),
          QString(U("На эту сумму ") + past));
    }
    QApplication::clipboard()->setText(QStringLiteral("9223372036854775807"));
    budget->selectAll();
    QTest::keyClick(budget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Named<StatusLine>(overview, "o_status")->text(),
              U("На 9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807а. ") + past);
  });
}

// A remembered width never clips a title, with the packs' column shown or a sum's columns added.
TEST_F(OverviewBudget, EveryTitleFitsItsColumn) {
  Start();
  Click(Named<RadioGroup>(Main(), "ptg")->Option(IndexOf(PackType::PacksOf300)));
  const auto fits = [&](TOverview& overview) {
    QHeaderView* header = Named<QTableView>(overview, "o_table")->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
      SCOPED_TRACE(View(overview)->headerData(column, Qt::Horizontal).toString().toStdString());
      EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
    }
  };
  Open([&](TOverview& overview) {
    fits(overview);
    Named<QTableView>(overview, "o_table")
        ->horizontalHeader()
        ->resizeSection(ViewColumn(overview, OverviewModel::UnitsColumn), 20);
  });
  Open([&](TOverview& overview) {
    fits(overview);
    Retype(Named<QLineEdit>(overview, "o_budget"), QStringLiteral("500000"));
    fits(overview);
  });
}

// Without a packing and with one, whose whole packs the sum's plan then counts.
TEST_F(OverviewBudget, TheBestRowsPlanOpensOnTheSumAndMakesItsCraftsAndProfit) {
  Start();
  for (const PackType pack : {PackType::None, PackType::PacksOf300}) {
    SCOPED_TRACE(IndexOf(pack));
    Click(Named<RadioGroup>(Main(), "ptg")->Option(IndexOf(pack)));
    QString crafts;
    QString profit;
    QString target;
    QStringList lines;
    ModalVisitor<TPlan> plans([&](TPlan& plan) {
      target = Named<QLineEdit>(plan, "p_count")->text();
      lines = plan.Lines();
    });
    Open([&](TOverview& overview) {
      Retype(Named<QLineEdit>(overview, "o_budget"), QStringLiteral("500000"));
      auto* table = Named<QTableView>(overview, "o_table");
      table->setFocus();
      table->setCurrentIndex(View(overview)->index(0, 0));
      crafts = Cell(overview, 0, OverviewModel::BudgetCraftsColumn);
      profit = Cell(overview, 0, OverviewModel::BudgetProfitColumn);
      Click(Named<QPushButton>(overview, "b_plan"));
    });
    ASSERT_EQ(plans.visits, 1);
    EXPECT_EQ(target, QStringLiteral("500000"));
    const auto listed = [&](const QString& start) {
      return std::any_of(lines.begin(), lines.end(),
                         [&](const QString& line) { return line.startsWith(start); });
    };
    EXPECT_TRUE(listed(U("Крафтов: ") + crafts + QLatin1Char(',')))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(listed(U("Прибыль от закупки: ") + profit + U("к.")))
        << lines.join(u'\n').toStdString();
  }
}

TEST_F(OverviewBudget, NeitherTheSumNorItsRankingIsKeptForTheNextOpening) {
  Start();
  Open([&](TOverview& overview) {
    Named<QComboBox>(overview, "o_sort")->setCurrentIndex(OverviewModel::UnitCostColumn);
    Retype(Named<QLineEdit>(overview, "o_budget"), QStringLiteral("500000"));
  });
  Open([&](TOverview& overview) {
    EXPECT_TRUE(Named<QLineEdit>(overview, "o_budget")->text().isEmpty());
    EXPECT_EQ(Named<QComboBox>(overview, "o_sort")->currentText(), U("Себестоимость 1, а."));
  });
}

TEST_F(OverviewBudget, TextThatIsNoSumIsToldAndKeepsTheLastSum) {
  Start();
  const struct {
    const char* typed;
    const char* told;
  } cases[] = {
      {"500k", "Сумма \"500k\" не число: напишите её цифрами, в а., например 500000."},
      {"-5", "Сумма \"-5\" не число: напишите её цифрами, в а., например 500000."},
      {"5  000", "Сумма \"5  000\" не число: напишите её цифрами, в а., например 500000."},
      {"99999999999999999999", "Сумма \"99999999999999999999\" больше, чем план может посчитать."},
      {"123456789012345678901234567890",
       "Сумма \"12345678901234567890…\" больше, чем план может посчитать."},
  };
  Open([&](TOverview& overview) {
    auto* budget = Named<QLineEdit>(overview, "o_budget");
    for (const auto& each : cases) {
      SCOPED_TRACE(each.typed);
      Retype(budget, QStringLiteral("1000"));
      ASSERT_TRUE(overview.Budget());
      // Pasted whole, as typing it would pass through sums on the way.
      QApplication::clipboard()->setText(U(each.typed));
      budget->selectAll();
      QTest::keyClick(budget, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(Named<StatusLine>(overview, "o_status")->text(), U(each.told));
      EXPECT_EQ(overview.Budget(), 1000);
      EXPECT_GE(ViewColumn(overview, OverviewModel::BudgetProfitColumn), 0);
    }
    // A sum below one craft makes none, and the cell's tip says why.
    Retype(budget, QStringLiteral("100"));
    const int row = RowOf(overview, "Soulshot");
    EXPECT_EQ(Cell(overview, row, OverviewModel::BudgetCraftsColumn), QStringLiteral("0"));
    EXPECT_EQ(Cell(overview, row, OverviewModel::BudgetProfitColumn), QString());
    EXPECT_TRUE(View(overview)
                    ->index(row, ViewColumn(overview, OverviewModel::BudgetCraftsColumn))
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(U("Сумма ")));
  });
}

}  // namespace
}  // namespace tessaly::test
