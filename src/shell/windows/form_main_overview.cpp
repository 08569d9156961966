// The main window's side of the recipe overview: its shortcut, its prices and its recipe choice.
#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>

#include "base/cp1251.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/overview/overview_model.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"

namespace tessaly {
namespace {

// "O" for "Обзор" and "Overview"; no field of the window takes Ctrl+O for itself.
const QKeySequence kOverviewKeys(Qt::CTRL | Qt::Key_O);

}  // namespace

void TMain::AddOverviewShortcut() {
  auto* shortcut = new QShortcut(kOverviewKeys, this);
  shortcut->setObjectName(QStringLiteral("overviewShortcut"));
  connect(shortcut, &QShortcut::activated, this,
          [this] { RunGuarded([this] { ShowOverview(); }); });
  const QString hint = ToQt("Обзор рецептов: "_cp1251) +
                       kOverviewKeys.toString(QKeySequence::NativeText) +
                       ToQt(" — прибыль каждого рецепта по этим ценам"_cp1251);
  rtg->setToolTip(hint);
  // A screen reader presents no tooltip on focus, but speaks the description of the control
  // that takes the focus when the window opens.
  rtl->setAccessibleDescription(hint);
  AddMenuEntry(UiText("Обзор рецептов (Ctrl+O)"), [this] { ShowOverview(); });
}

// The window's own context menu leads to the added windows; its controls stay as they are.
void TMain::AddMenuEntry(const QString& text, const std::function<void()>& show) {
  auto* entry = new QAction(text, this);
  connect(entry, &QAction::triggered, this, [show] { RunGuarded(show); });
  addAction(entry);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TMain::SetOutput(TOutput* output) {
  output_ = output;
  connect(output_, &TOutput::overviewRequested, this, Carried([this] { ShowOverview(); }),
          Qt::DirectConnection);
  output_->SetOverviewHint(ToQt("Прибыль каждого рецепта по ценам главного окна ("_cp1251) +
                           kOverviewKeys.toString(QKeySequence::NativeText) +
                           ToQt(" в главном окне)"_cp1251));
}

void TMain::ShowOverview() {
  const bool fromReport = output_ != nullptr && output_->isVisible();
  TOverview overview(*this, *marketFee_, fromReport ? static_cast<QWidget*>(output_) : this);
  connect(&overview.Model(), &OverviewModel::pricesStored, this,
          Carried([this](const std::vector<std::size_t>& recipes) {
            for (const std::size_t recipe : recipes) ShowStoredPrice(recipe);
            recorder_.RecordSellingPrices(settings_.Prices(), Recipes, recipes);
          }),
          Qt::DirectConnection);
  connect(&overview, &TOverview::planRequested, this,
          Carried([this, &overview](int recipe) { ShowPlan(recipe, &overview); }),
          Qt::DirectConnection);
  connect(&overview, &TOverview::historyRequested, this,
          Carried([this, &overview](int recipe) { ShowHistory(recipe, &overview); }),
          Qt::DirectConnection);
  if (overview.exec() == QDialog::Accepted && fromReport) output_->reject();
}

// A price stored in the overview shows in the price field when the chosen recipe keeps its price
// in the same element. It is stored already, so the field's change event stores nothing.
void TMain::ShowStoredPrice(std::size_t recipe) {
  const int chosen = rtl->ItemIndex();
  if (chosen < 0) return;
  ProductPrices& prices = settings_.Prices();
  const ProductPriceElement edited = prices.ElementOf(Recipes.at(recipe));
  if (!edited.SameElementAs(prices.ElementOf(RecipeAt(Recipes, chosen)))) return;
  const QScopedValueRollback<bool> shown(showingStoredPrice_, true);
  s1p->SetValue(edited.UsedPrice());
}

int TMain::ChosenRecipe() const {
  return rtl->ItemIndex();
}

void TMain::ChooseRecipe(int recipe) {
  rtl->SetItemIndex(recipe);
}

}  // namespace tessaly
