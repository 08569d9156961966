// The main window's side of the purchase plan: its shortcut and the prices and items it starts
// from.
#include "shell/common/qt_text.h"
#include "shell/common/window_keys.h"
#include "shell/controls/drop_down_list.h"
#include "shell/plan/form_plan.h"
#include "shell/windows/form_main.h"

namespace tessaly {
// After the overview's entry, whose hint this one extends.
void TMain::AddPlanEntry() {
  AddWindowEntry({PlanKeys(), QStringLiteral("planShortcut"), UiText("План закупки"),
                  UiText("что купить для нужного количества"),
                  [this] { ShowPlan(rtl->ItemIndex(), this); }});
}

void TMain::ShowPlan(int recipe, QWidget* parent, std::optional<std::int64_t> budget) {
  RecipeAt(Recipes, recipe);  // a recipe the plan can open on, or the failure of the recipe box
  const CalcEntries entries = GatheredEntries();
  TPlan plan(BasisOf(entries), recipe, parent, budget);
  plan.exec();
}

}  // namespace tessaly
