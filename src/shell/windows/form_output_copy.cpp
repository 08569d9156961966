// The results window's additions: the way to the recipe overview, the copy of the report and the
// hint line.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/status_line.h"
#include "shell/windows/form_output.h"
#include "shell/windows/report_list.h"

namespace tessaly {

void TOutput::AddOverviewButton() {
  b_overview = new QPushButton(UiText("Обзор рецептов…"), this);
  b_overview->setObjectName(QStringLiteral("b_overview"));
  // Enter still presses the close button, which keeps the focus when the window is shown.
  b_overview->setAutoDefault(false);
  setTabOrder(b_close, b_overview);
  connect(b_overview, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      emit overviewRequested();
      ThrowCarriedFailure();
    });
  });
}

void TOutput::SetOverviewHint(const QString& hint) {
  b_overview->setToolTip(hint);
}

void TOutput::AddHintLine() {
  Hint = new StatusLine(this);
  Hint->setObjectName(QStringLiteral("Hint"));
  Hint->setAccessibleName(UiText("Подсказка отчёта"));
  Hint->setWordWrap(true);
}

void TOutput::TellWorkedOutAgain() {
  Hint->Announce(UiText("Цены изменились: отчёт пересчитан."));
}

// The list stays disabled, so its lines are copied by the window: Ctrl+C or its context menu.
void TOutput::AddCopyAction() {
  auto* copy = new QAction(UiText("Копировать отчёт"), this);
  copy->setObjectName(QStringLiteral("a_copyReport"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, [this] {
    RunGuarded([this] { QGuiApplication::clipboard()->setText(Info->ReportText()); });
  });
  addAction(copy);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace tessaly
