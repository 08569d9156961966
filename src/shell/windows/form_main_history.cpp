// The main window's side of the price history: its shortcut and the prices the window reads.
#include <QGroupBox>
#include <QShortcut>

#include "base/cp1251.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/history/form_history.h"
#include "shell/windows/form_main.h"

namespace tessaly {
namespace {

// "H" for "История" and "History"; no field of the window takes Ctrl+H for itself.
const QKeySequence kHistoryKeys(Qt::CTRL | Qt::Key_H);

}  // namespace

// After the plan's shortcut, whose hint this one extends.
void TMain::AddHistoryShortcut() {
  auto* shortcut = new QShortcut(kHistoryKeys, this);
  shortcut->setObjectName(QStringLiteral("historyShortcut"));
  connect(shortcut, &QShortcut::activated, this,
          [this] { RunGuarded([this] { ShowHistory(rtl->ItemIndex(), this); }); });
  const QString hint = ToQt("; история цен: "_cp1251) +
                       kHistoryKeys.toString(QKeySequence::NativeText) +
                       ToQt(" — как менялись цены и прибыль рецепта"_cp1251);
  rtg->setToolTip(rtg->toolTip() + hint);
  rtl->setAccessibleDescription(rtl->accessibleDescription() + hint);
  AddMenuEntry(UiText("История цен (Ctrl+H)"), [this] { ShowHistory(rtl->ItemIndex(), this); });
}

void TMain::ShowHistory(int recipe, QWidget* parent) {
  RecipeAt(Recipes, recipe);  // a recipe the window can open on, or the failure of the recipe box
  HistoryBasis basis{&Recipes, GatheredEntries(), &settings_.Prices(), recorder_.History(),
                     marketFee_->Fee()};
  THistory history(std::move(basis), recipe, parent);
  history.exec();
}

}  // namespace tessaly
