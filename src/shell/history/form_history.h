// The price history "История цен": how a recipe's selling price, cost, break-even price and
// profit moved over the days, or the prices of its materials, drawn as step lines and listed in
// a table, from the prices recorded in history.sqlite. Every figure of a point is the overview's
// at the prices in force then, with today's amount, packing and market fee.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

#include "calc/price_history_points.h"
#include "shell/common/window_basis.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tessaly {

class DropDownList;
class HistoryChart;
class HistoryModel;
class RadioGroup;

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

  // The points of the chosen recipe, read from the history again.
  void ReadPoints();
  // The chart, the table and the summary of the chosen period and series.
  void ShowPoints();
  std::int64_t PeriodStart(std::int64_t now) const;
  void CopyTable() const;
  void ExportTable();

  WindowBasis basis_;
  char decimalSeparator_;
  std::vector<HistoryPoint> points_;
  // The line shown in place of the chart when there is nothing to draw.
  QString emptyText_;

  DropDownList* recipe_ = nullptr;
  QComboBox* period_ = nullptr;
  RadioGroup* view_ = nullptr;
  QLabel* empty_ = nullptr;
  HistoryChart* chart_ = nullptr;
  HistoryModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tessaly
