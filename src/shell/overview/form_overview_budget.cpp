// The overview's budget: a sum typed beside the fee adds what it makes of each recipe, by the
// purchase plan of that sum, and ranks the rows by it. Empty, the window is as without it.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

#include "calc/overview_columns.h"
#include "calc/overview_rows.h"
#include "calc/plan_opening.h"
#include "data/catalogue.h"
#include "shell/common/accessible_label.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/overview_sort.h"

namespace tessaly {
namespace {

// Room for a sum of twelve digits in groups, "999 999 999 999", and the field's frame.
constexpr int kBudgetFieldPadding = 16;

}  // namespace

void TOverview::AddBudgetField(QHBoxLayout& row, QWidget* bar) {
  const QString title = UiText("Су&мма, а.:");
  o_budget = Named(new QLineEdit(bar), "o_budget");
  o_budget->setAccessibleName(AccessibleLabel(title));
  o_budget->setToolTip(
      UiText("Сумма на закупку: таблица добавит, сколько крафтов она оплатит с дорогой и какую "
             "прибыль даст, как план закупки на эту сумму. Пусто — без этих столбцов"));
  o_budget->setFixedWidth(
      o_budget->fontMetrics().horizontalAdvance(QStringLiteral("999 999 999 999")) +
      kBudgetFieldPadding);
  o_budget->setAlignment(Qt::AlignRight);
  auto* label = new QLabel(title, bar);
  label->setBuddy(o_budget);
  connect(o_budget, &QLineEdit::textEdited, this,
          [this](const QString& text) { RunGuarded([this, &text] { TakeBudget(text); }); });
  row.addSpacing(16);
  row.addWidget(label);
  row.addWidget(o_budget);
}

void TOverview::TakeBudget(const QString& text) {
  const BudgetEntry entry = ReadBudgetEntry(FromQt(text));
  // Text that is no sum keeps the last sum and its columns, as every other field keeps its number.
  if (!entry.Problem.empty()) {
    Announce(ToQt(entry.Problem));
    return;
  }
  const QHeaderView* header = o_table->horizontalHeader();
  const int sorted = sort_->SourceColumn(header->sortIndicatorSection());
  const bool ranking = entry.Budget && !model_->Budget();
  const bool unranking =
      !entry.Budget && sorted >= 0 && OverviewColumnAt(sorted).Shown == ColumnShown::WithBudget;
  // A first sum ranks the rows by what it earns; without one they return to the order before.
  if (ranking) sortBeforeBudget_ = {sorted, header->sortIndicatorOrder()};
  model_->SetBudget(entry.Budget, [basis = basis_](const TRecipe& recipe) {
    return FirstPlanItem(recipe, GradeItemsOf(basis.Items, recipe.Grade), basis.Recipes,
                         basis.Entries, basis.ItemEntry)
        .Item;
  });
  ShowOptionalColumns();
  if (ranking) {
    SortBy(sort_->ShownColumn(OverviewModel::BudgetProfitColumn), Qt::DescendingOrder);
  } else if (unranking) {
    SortBy(std::max(sort_->ShownColumn(sortBeforeBudget_.first), 0), sortBeforeBudget_.second);
  }
  // What the sum makes at best, as the plan tells its changes.
  if (entry.Budget) Announce(ToQt(model_->BudgetBestText()));
}

std::optional<std::int64_t> TOverview::Budget() const {
  return model_->Budget();
}

}  // namespace tessaly
