// The main window's side of the price history: its shortcut and the prices the window reads.

#include "shell/common/qt_text.h"
#include "shell/common/window_keys.h"
#include "shell/controls/drop_down_list.h"
#include "shell/history/form_history.h"
#include "shell/windows/form_main.h"

namespace tessaly {
// After the plan's entry, whose hint this one extends.
void TMain::AddHistoryEntry() {
  AddWindowEntry({HistoryKeys(), QStringLiteral("historyShortcut"), UiText("История цен"),
                  UiText("как менялись цены и прибыль рецепта"),
                  [this] { ShowHistory(rtl->ItemIndex(), this); }});
}

void TMain::ShowHistory(int recipe, QWidget* parent) {
  RecipeAt(Recipes, recipe);  // a recipe the window can open on, or the failure of the recipe box
  const CalcEntries entries = GatheredEntries();
  THistory history(BasisOf(entries), recipe, parent);
  history.exec();
}

}  // namespace tessaly
