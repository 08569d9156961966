// Prices pasted into the overview from the clipboard, and the undo of the prices stored in it.
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "shell/common/accessible_label.h"
#include "shell/common/message_boxes.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"

namespace tessaly {
namespace {

QString TitleOf(const QAbstractItemModel& model, int column) {
  return model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// The outcome's pieces joined by the arrow of its changes.
QString PasteOutcomeShown(const PasteOutcome& outcome) {
  QStringList pieces;
  for (const std::string& piece : PasteOutcomeText(outcome)) pieces << ToQt(piece);
  return pieces.join(ChangeArrow());
}

}  // namespace

QPushButton* TOverview::AddPasteButton(QWidget* bar) {
  b_paste = new QPushButton(UiText("&Вставить цены"), bar);
  b_paste->setObjectName(QStringLiteral("b_paste"));
  b_paste->setToolTip(
      UiText("Взять цены из буфера обмена: строки с названием рецепта, Grade и ценой, как их "
             "копирует эта таблица (Ctrl+V; Ctrl+Z отменяет)"));
  b_paste->setAutoDefault(false);
  connect(b_paste, &QPushButton::clicked, this, [this] { RunGuarded([this] { PastePrices(); }); });
  return b_paste;
}

void TOverview::AddHistoryShortcuts() {
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  connect(paste, &QShortcut::activated, this, [this] { RunGuarded([this] { PastePrices(); }); });
  // Within an open price's field these keys undo its typing, as in every field.
  auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  connect(undo, &QShortcut::activated, this, [this] {
    RunGuarded([this] { Tell(UiText("Отменено: "), UiText("Нечего отменять."), model_->Undo()); });
  });
  auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this);
  connect(redo, &QShortcut::activated, this, [this] {
    RunGuarded(
        [this] { Tell(UiText("Повторено: "), UiText("Нечего повторять."), model_->Redo()); });
  });
}

void TOverview::Tell(const QString& done, const QString& nothing, const QString& what) {
  Announce(what.isEmpty() ? nothing : done + what);
}

void TOverview::PastePrices() {
  const PasteTitles titles{FromQt(TitleOf(*model_, OverviewModel::RecipeColumn)),
                           FromQt(TitleOf(*model_, OverviewModel::GradeColumn)),
                           FromQt(TitleOf(*model_, OverviewModel::UnitPriceColumn))};
  const std::string text = FromQt(QGuiApplication::clipboard()->text());
  ShowPasteOutcome(model_->TakePastedPrices(text, titles));
}

// A screen reader reads a message box as it opens, so its text is the announcement of the result.
void TOverview::ShowPasteOutcome(const PasteOutcome& outcome) {
  QMessageBox box(outcome.Taken > 0 ? QMessageBox::Information : QMessageBox::Warning,
                  AccessibleLabel(b_paste->text()), PasteOutcomeShown(outcome), QMessageBox::Ok,
                  this);
  box.setObjectName(QStringLiteral("pasteOutcome"));
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  KeepTitleWhole(box);
  box.exec();
}

}  // namespace tessaly
