// The main window's side of the recipe overview: its shortcut, its prices and its recipe choice.
#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>

#include "base/cp1251.h"
#include "data/product_price_element.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"

namespace tessaly {
namespace {

// "O" for "Обзор" and "Overview"; no field of the window takes Ctrl+O for itself.
const QKeySequence kOverviewKeys(Qt::CTRL | Qt::Key_O);

bool SamePriceElement(const TRecipe& one, const TRecipe& other) {
  return ProductPriceKey(one.Name) == ProductPriceKey(other.Name) &&
         GradeKey(one.Grade) == GradeKey(other.Grade);
}

}  // namespace

void TMain::AddOverviewShortcut() {
  auto* shortcut = new QShortcut(kOverviewKeys, this);
  shortcut->setObjectName(QStringLiteral("overviewShortcut"));
  connect(shortcut, &QShortcut::activated, this,
          [this] { RunGuarded([this] { ShowOverview(); }); });
  rtg->setToolTip(ToQt("Обзор рецептов: "_cp1251) +
                  kOverviewKeys.toString(QKeySequence::NativeText) +
                  ToQt(" — прибыль каждого рецепта по этим ценам"_cp1251));
}

void TMain::SetOutput(TOutput* output) {
  output_ = output;
  connect(output_, &TOutput::overviewRequested, this, Carried([this] { ShowOverview(); }),
          Qt::DirectConnection);
  output_->b_overview->setToolTip(ToQt("Прибыль каждого рецепта по ценам главного окна ("_cp1251) +
                                  kOverviewKeys.toString(QKeySequence::NativeText) +
                                  ToQt(" в главном окне)"_cp1251));
}

void TMain::ShowOverview() {
  const bool fromReport = output_ != nullptr && output_->isVisible();
  TOverview overview(*this, fromReport ? static_cast<QWidget*>(output_) : this);
  if (overview.exec() == QDialog::Accepted && fromReport) output_->reject();
}

std::optional<std::int32_t> TMain::OverviewPrice(const TRecipe& recipe) const {
  return StoredProductPrice(settings_, recipe);
}

// Stored where the price field stores it; the price field shows it when its recipe keeps its
// price in the same element.
void TMain::StoreOverviewPrice(std::size_t recipe, std::int32_t price) {
  const TRecipe& edited = Recipes.at(recipe);
  settings_.StoreProductPrice(edited, price);
  const int chosen = rtl->ItemIndex();
  if (chosen >= 0 && SamePriceElement(RecipeAt(Recipes, chosen), edited)) s1p->SetValue(price);
}

int TMain::ChosenRecipe() const {
  return rtl->ItemIndex();
}

void TMain::ChooseRecipe(int recipe) {
  rtl->SetItemIndex(recipe);
}

}  // namespace tessaly
