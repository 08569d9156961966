// Taking an entry recorded by mistake out of the history, after the player confirms it, and
// putting it back while the window is open.
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include "history/history_removal.h"
#include "history/price_history.h"
#include "shell/common/qt_text.h"
#include "shell/controls/status_line.h"
#include "shell/history/form_history.h"
#include "shell/history/history_model.h"

namespace tessaly {
namespace {

// Asks in a modal box and gives true only for the Yes button. No is both the default and the
// escape button, so Enter pressed straight away, Escape or closing the box keeps the entry.
bool Confirmed(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, UiText("Удалить запись"), text,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("h_remove_box"));
  box.button(QMessageBox::Yes)->setText(UiText("Удалить"));
  box.button(QMessageBox::No)->setText(UiText("Оставить"));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

// Runs the change at once and gives true when it ends without a HistoryFailure; any other
// exception passes through to the caller. Callers stop on false, before they touch removed_ or
// read the history again.
bool THistory::Write(const std::function<void()>& change) {
  try {
    change();
    return true;
  } catch (const HistoryFailure& failure) {
    // The window stays as it is; only the commands that write are taken away.
    readOnly_ = true;
    EnableCommands();
    status_->Announce(UiText("История цен не записывается, запись не изменена: ") +
                      ToQt(failure.what()));
    return false;
  }
}

void THistory::RemoveEntry() {
  const HistoryMoment* moment = model_->MomentAt(table_->currentIndex().row());
  if (moment == nullptr || basis_.History == nullptr) return;
  if (!moment->Recorded) {
    status_->Announce(
        UiText("Строка «сейчас» — цены, которые ещё не записаны: её нечего удалять."));
    return;
  }
  // The time and its text are copied now, as ReadHistory below reads the table's moments again and
  // the last message still needs the date.
  const std::int64_t time = moment->Since;
  const QString date = HistoryDateText(time);
  if (!Confirmed(this, UiText("Удалить из истории цен запись от ") + date +
                           UiText("? Цены в config.xml не изменятся. Пока окно открыто, запись "
                                  "можно вернуть (Ctrl+Z)."))) {
    return;
  }
  RemovedEntry removed;
  if (!Write([&] { removed = basis_.History->Remove(time, shown_.Keys); })) return;
  // An empty removal is not kept, so Ctrl+Z has no step that would put nothing back.
  if (!removed.Empty()) removed_.push_back(std::move(removed));
  const int row = table_->currentIndex().row();
  ReadHistory();
  // The selection stays on the same row, or moves to the new last one: with row 4 of 5 removed and
  // 4 rows left, min(4, 3) selects row 3.
  table_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
  status_->Announce(UiText("Запись от ") + date + UiText(" удалена из истории. Вернуть: Ctrl+Z."));
}

// Puts back the latest removal first: after removing A and then B, the first call restores B.
void THistory::UndoRemoval() {
  if (removed_.empty() || readOnly_ || basis_.History == nullptr) return;
  const RemovedEntry& last = removed_.back();
  // The entry leaves removed_ only once it is written back, so a failed write does not lose it.
  if (!Write([&] { basis_.History->Restore(last); })) return;
  // Taken before pop_back, which destroys the entry that last refers to.
  const QString date = HistoryDateText(last.Time);
  removed_.pop_back();
  ReadHistory();
  status_->Announce(UiText("Запись от ") + date + UiText(" возвращена в историю."));
}

}  // namespace tessaly
