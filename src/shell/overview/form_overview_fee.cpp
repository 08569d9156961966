// The overview's market fee: a field kept between runs and shared with every window that takes
// the fee off a sale; the rows, the line above them, the profit titles and the fee's own column
// follow it.
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include "base/cp1251.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/fee_row.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/overview_sort.h"
#include "shell/overview/overview_text.h"

namespace tessaly {

void TOverview::AddFeeField(QHBoxLayout& row, QWidget* bar) {
  auto* fee = new FeeRow("o_fee", bar);
  o_fee = fee->Field();
  o_fee->Follow(basis_.Fee);
  connect(fee, &FeeRow::refused, this, [this](const QString& sentence) { Announce(sentence); });
  connect(&basis_.Fee, &MarketFeeSetting::changed, this,
          Carried([this](MarketFee fee) { ShowFee(fee); }), Qt::DirectConnection);
  row.addSpacing(16);
  row.addWidget(fee);
}

void TOverview::ShowFee(MarketFee fee) {
  model_->SetFee(fee);
  o_basis->setText(OverviewBasisText(model_->Entries(), model_->Fee(), UserDecimalSeparator()));
  ShowOptionalColumns();
}

void TOverview::ShowOptionalColumns() {
  sort_->UpdateColumns();
  // Without a fee or a budget the widths stay as the user left them; with one the longer titles
  // and the budget's columns fit.
  if (!model_->Fee().IsZero() || model_->Budget()) {
    WidenForTitles();
    WidenToColumns();
  }
  RefillSortList();
  // Columns that appear take the selected row's highlight with the rest of it.
  if (const QModelIndex current = o_table->currentIndex(); current.isValid()) {
    o_table->selectionModel()->select(
        current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
}

void TOverview::WidenForTitles() {
  QHeaderView* header = o_table->horizontalHeader();
  for (int column = 0; column < sort_->columnCount(); ++column) {
    header->resizeSection(column,
                          std::max(header->sectionSize(column), header->sectionSizeHint(column)));
  }
}

void TOverview::RefillSortList() {
  const int sorted = o_table->horizontalHeader()->sortIndicatorSection();
  {
    const QSignalBlocker block(o_sort);
    // The list is as wide as its longest title, which the fee lengthens.
    o_sort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    o_sort->clear();
    for (int column = 0; column < sort_->columnCount(); ++column) {
      o_sort->addItem(
          OneLineTitle(sort_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()),
          column);
    }
    o_sort->setCurrentIndex(o_sort->findData(sorted));
  }
  // Rows sorted by a column that is no longer shown return to the order the window opens in.
  if (sorted >= sort_->columnCount()) {
    SortBy(OverviewModel::UnitProfitColumn, Qt::DescendingOrder);
  }
}

}  // namespace tessaly
