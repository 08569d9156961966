// The recipe overview "Обзор рецептов": every recipe of the catalogue worked out at the main
// window's prices and amount, sorted and filtered, to show which shot pays best today. A row
// chosen here becomes the main window's recipe; a price edited here is stored as the main
// window stores its product price.
#pragma once

#include <QDialog>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "calc/market_fee.h"
#include "data/settings.h"
#include "shell/common/window_basis.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tessaly {

class FeeField;
class NumericField;
class OverviewModel;
class OverviewSort;
class PriceDelegate;
struct PasteOutcome;
class ProfitBarDelegate;
class StatusLine;

class TOverview final : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TOverview)

 public:
  // The rows are worked out here, from the basis's prices and amount; they follow the market fee
  // as it changes here or elsewhere.
  TOverview(const WindowBasis& basis, QWidget* parent);
  ~TOverview() override;

  // The rows as shown, in their order, as tab-separated lines under a line of column titles.
  QString RowsText() const;
  // Shows the outcome of a command on the status line and announces it to a screen reader.
  void Announce(const QString& message);
  // The rows as worked out, to read; prices are stored through the window's own commands.
  const OverviewModel& Model() const { return *model_; }
  // The sum typed in the budget field, in а.; none while it holds none.
  std::optional<std::int64_t> Budget() const;

 signals:
  // A row was chosen: the window that opened the overview makes its recipe (an index of the
  // basis's recipes) the chosen one, as the user's pick in its recipe box would; the overview
  // closes once that succeeded.
  void recipeChosen(int recipe);
  // The purchase plan of a recipe is asked for; the window that opened the overview shows it,
  // over the overview.
  void planRequested(int recipe);
  // The price history of a recipe is asked for, shown the same way.
  void historyRequested(int recipe);
  // A material price was typed, undone or redone here: the window that owns it takes it.
  void materialPriceStored(Setting price, std::int32_t value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildFilterBar();
  void BuildTable();
  QWidget* BuildButtons();
  void RestoreView();
  void FitColumns();
  void SaveView() const;
  void ChooseRow(const QModelIndex& index);
  void CopyRows();
  // The market fee: its field, and the figures, titles and columns that follow it.
  void AddFeeField(QHBoxLayout& row, QWidget* bar);
  void ShowFee(MarketFee fee);
  void ShowOptionalColumns();
  // The material prices under the basis line, which the main window's fields own.
  QWidget* BuildMaterialPrices();
  void ShowMaterialPrice(Setting price, std::int32_t value);
  // The budget: its field, and the columns of what it makes.
  void AddBudgetField(QHBoxLayout& row, QWidget* bar);
  void TakeBudget(const QString& text);
  void WidenForTitles();
  int ColumnsWidth() const;
  void WidenToColumns();
  // The sort list names the columns shown, each entry holding its column.
  void RefillSortList();
  // Prices from the clipboard, and the undo of prices stored.
  QPushButton* AddPasteButton(QWidget* bar);
  void AddHistoryShortcuts();
  void PastePrices();
  // Shows on the status line what an undo or redo did, or that there was nothing to do.
  void Tell(const QString& done, const QString& nothing, const QString& what);
  void ShowPasteOutcome(const PasteOutcome& outcome);
  void RequestForRow(const QModelIndex& index, void (TOverview::*request)(int));
  void ShowRowMenu(const QPoint& at);
  void SortBy(int column, Qt::SortOrder order);
  void UpdateBarScale();

  WindowBasis basis_;
  QLabel* o_basis = nullptr;
  QComboBox* o_grade = nullptr;
  QComboBox* o_sort = nullptr;
  QCheckBox* o_descending = nullptr;
  FeeField* o_fee = nullptr;
  QLineEdit* o_budget = nullptr;
  // In the order of kMaterialPriceFields.
  std::vector<NumericField*> materialFields_;
  // The typing into a material price's field that its keys belong to, one step of the undo.
  int materialEdit_ = 0;
  QTableView* o_table = nullptr;
  QPushButton* b_copy = nullptr;
  QPushButton* b_paste = nullptr;
  QPushButton* b_plan = nullptr;
  QPushButton* b_history = nullptr;
  QPushButton* b_close = nullptr;
  StatusLine* o_status = nullptr;
  OverviewModel* model_ = nullptr;
  OverviewSort* sort_ = nullptr;
  ProfitBarDelegate* bars_ = nullptr;
  PriceDelegate* prices_ = nullptr;
  // The model's column and order that the rows were sorted by before a budget ranked them.
  std::pair<int, Qt::SortOrder> sortBeforeBudget_{0, Qt::DescendingOrder};
};

}  // namespace tessaly
