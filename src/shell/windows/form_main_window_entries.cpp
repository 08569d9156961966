// The ways from the main window to an added window: a shortcut, a line of the recipe box's hint
// and an entry of the window's context menu, and the basis the window works from. The window's
// own controls stay as they are.
#include <QAction>
#include <QGroupBox>
#include <QShortcut>

#include "shell/common/qt_guard.h"
#include "shell/controls/drop_down_list.h"
#include "shell/windows/form_main.h"

namespace tessaly {
namespace {

QString FirstLetterLower(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return text;
}

// "Обзор рецептов: Ctrl+O — прибыль каждого рецепта по этим ценам", after the hints of the
// windows added before it.
QString ExtendedHint(const QString& hint, const AddedWindow& window) {
  const QString part = window.Title + QStringLiteral(": ") +
                       window.Keys.toString(QKeySequence::NativeText) + QStringLiteral(" \u2014 ") +
                       window.Purpose;
  return hint.isEmpty() ? part : hint + QStringLiteral("; ") + FirstLetterLower(part);
}

}  // namespace

void TMain::AddWindowEntry(const AddedWindow& window) {
  auto* shortcut = new QShortcut(window.Keys, this);
  shortcut->setObjectName(window.ShortcutName);
  connect(shortcut, &QShortcut::activated, this, [show = window.Show] { RunGuarded(show); });

  rtg->setToolTip(ExtendedHint(rtg->toolTip(), window));
  // A screen reader presents no tooltip on focus, but speaks the description of the control
  // that takes the focus when the window opens.
  rtl->setAccessibleDescription(ExtendedHint(rtl->accessibleDescription(), window));

  auto* entry =
      new QAction(window.Title + QStringLiteral(" (") +
                      window.Keys.toString(QKeySequence::NativeText) + QStringLiteral(")"),
                  this);
  connect(entry, &QAction::triggered, this, [show = window.Show] { RunGuarded(show); });
  addAction(entry);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

WindowBasis TMain::BasisOf(const CalcEntries& entries) {
  return {.Recipes = Recipes,
          .Items = Items,
          .Entries = entries,
          .ItemEntry = t2_i->ItemIndex(),
          .Prices = settings_.Prices(),
          .Fee = *marketFee_,
          .History = recorder_.HistoryToRead()};
}

}  // namespace tessaly
