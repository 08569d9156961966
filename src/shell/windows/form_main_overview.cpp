// The main window's side of the recipe overview: its shortcut, its prices and its recipe choice.
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/common/window_keys.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/overview/form_overview.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"

namespace tessaly {
void TMain::AddOverviewEntry() {
  AddWindowEntry({OverviewKeys(), QStringLiteral("overviewShortcut"), UiText("Обзор рецептов"),
                  UiText("прибыль каждого рецепта по этим ценам"), [this] { ShowOverview(); }});
}

void TMain::SetOutput(TOutput* output) {
  output_ = output;
  connect(output_, &TOutput::overviewRequested, this, Carried([this] { ShowOverview(); }),
          Qt::DirectConnection);
  output_->SetOverviewHint(UiText("Прибыль каждого рецепта по ценам главного окна (") +
                           OverviewKeys().toString(QKeySequence::NativeText) +
                           UiText(" в главном окне)"));
}

void TMain::ShowOverview() {
  const bool fromReport = output_ != nullptr && output_->isVisible();
  const CalcEntries entries = GatheredEntries();
  TOverview overview(BasisOf(entries), fromReport ? static_cast<QWidget*>(output_) : this);
  connect(&overview, &TOverview::recipeChosen, this,
          Carried([this](int recipe) { rtl->SetItemIndex(recipe); }), Qt::DirectConnection);
  connect(&overview, &TOverview::materialPriceStored, this,
          Carried([this](Setting price, std::int32_t value) { TakeMaterialPrice(price, value); }),
          Qt::DirectConnection);
  connect(&overview, &TOverview::planRequested, this, Carried([this, &overview](int recipe) {
    // A row of an overview ranked by a sum opens its plan on that sum.
    ShowPlan(recipe, &overview, overview.Budget());
  }),
          Qt::DirectConnection);
  connect(&overview, &TOverview::historyRequested, this,
          Carried([this, &overview](int recipe) { ShowHistory(recipe, &overview); }),
          Qt::DirectConnection);
  const bool chosen = overview.exec() == QDialog::Accepted;
  if (!fromReport) return;
  if (chosen) return output_->reject();
  WorkReportOutAgain();
}

// A material price typed in the overview is this window's: its field shows it and it is saved at
// close as a price typed here is; the report on screen follows it once the player is back at it.
void TMain::TakeMaterialPrice(Setting price, std::int32_t value) {
  BoxOf(price).field->SetValue(value);
  settings_.NoteChanged(price);
}

}  // namespace tessaly
