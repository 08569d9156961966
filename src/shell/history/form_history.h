// The price history "История цен": how a recipe's selling price, cost, break-even price and
// profit moved over the days, the prices of its materials, or the profit of every recipe of its
// grade, drawn as step lines and listed in a table, from the prices recorded in history.sqlite.
// Every figure of a point is the overview's at the prices in force then, with today's amount,
// packing and market fee. An entry recorded by mistake can be taken out, and put back while the
// window is open.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/market_fee.h"
#include "records/price_changes.h"
#include "records/records.h"
#include "shell/common/window_basis.h"
#include "shell/history/history_series.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tessaly {

class DropDownList;
class HistoryChart;
class HistoryModel;
class RadioGroup;
class StatusLine;
struct RemovedEntry;

class THistory final : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(THistory)

 public:
  // Opens on `recipe`, an index of the basis's recipes, with the basis's entries and its fee as
  // set now; the history none when it cannot serve.
  THistory(const WindowBasis& basis, int recipe, QWidget* parent);
  ~THistory() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildChoices();
  QWidget* BuildButtons();
  void SetTabOrder();
  void RestoreView();
  void SaveView() const;

  // What the chosen recipe and view show, read from the history again.
  void ReadHistory();
  void ReadRecipe(const TRecipe& recipe, std::size_t index);
  void ReadGrade(const TRecipe& chosen);
  // The history's changes of the keys; none, and why in nothingText_, when it cannot be read.
  std::vector<PriceChange> ChangesOf(const std::vector<std::string>& keys);
  std::vector<AskedPriceChange> AskedChangesOf(const std::vector<std::string>& keys);
  // The chart, the table and the summary of the chosen period.
  void ShowPeriod();
  std::int64_t PeriodStart(std::int64_t now) const;
  // The time from which the period's figures are worked out: the period's start, a little
  // before the one ShowPeriod takes.
  std::int64_t ShownFrom() const;
  void EnableCommands();

  void CopyTable();
  void ExportTable();
  QString OfferedFileName() const;
  std::string CsvFileText() const;
  // Takes the table's current entry out of the history once the player confirms it.
  void RemoveEntry();
  void UndoRemoval();
  // Runs a change of the history file, saying on the status line when it cannot be written.
  bool Write(const std::function<void()>& change);

  WindowBasis basis_;
  // The fee as set when the window opened, which its figures are worked out with.
  MarketFee fee_;
  char decimalSeparator_;
  HistoryShown shown_;
  // Why there is nothing to draw; empty when there is.
  QString nothingText_;
  // The removals of this window, the latest last, which Ctrl+Z puts back.
  std::vector<RemovedEntry> removed_;
  // The history was found not writable: no removal is offered.
  bool readOnly_ = false;

  DropDownList* recipe_ = nullptr;
  QComboBox* period_ = nullptr;
  RadioGroup* view_ = nullptr;
  QLabel* basisLine_ = nullptr;
  HistoryChart* chart_ = nullptr;
  HistoryModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* close_ = nullptr;
  StatusLine* status_ = nullptr;
};

}  // namespace tessaly
