#include "shell/overview/form_overview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp1251.h"
#include "records/grades.h"
#include "shell/common/accessible_label.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/common/window_keys.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/status_line.h"
#include "shell/overview/current_cell_focus.h"
#include "shell/overview/overview_delegates.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/overview_sort.h"
#include "shell/overview/overview_text.h"

namespace tessaly {
namespace {

// The grade filter's entries: every recipe, then one grade each; the key of each entry.
QString GradeFilterKey(int entry) {
  if (entry <= 0) return QString();
  return QString::fromLatin1(kGradeKeys[static_cast<std::size_t>(entry - 1)]);
}

constexpr int kRowPadding = 8;

}  // namespace

TOverview::TOverview(const WindowBasis& basis, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      basis_(basis) {
  setObjectName(QStringLiteral("Overview"));
  setWindowTitle(UiText("Обзор рецептов"));
  setAccessibleName(windowTitle());

  model_ = new OverviewModel(basis_.Recipes, basis_.Entries, basis_.Prices, UserDecimalSeparator(),
                             this);
  model_->SetFee(basis_.Fee.Fee());
  sort_ = new OverviewSort(this);
  sort_->setSourceModel(model_);

  o_basis = Named(
      new QLabel(OverviewBasisText(basis_.Entries, model_->Fee(), UserDecimalSeparator()), this),
      "o_basis");
  o_basis->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(o_basis);
  layout->addWidget(BuildMaterialPrices());
  layout->addWidget(BuildFilterBar());
  BuildTable();
  layout->addWidget(o_table, 1);
  layout->addWidget(BuildButtons());
  o_status = Named(new StatusLine(this), "o_status");
  layout->addWidget(o_status);
  // The material prices first, as they stand above the bar.
  for (std::size_t field = 1; field < materialFields_.size(); ++field) {
    setTabOrder(materialFields_[field - 1], materialFields_[field]);
  }
  setTabOrder(materialFields_.back(), o_grade);
  setTabOrder(o_grade, o_sort);
  setTabOrder(o_sort, o_descending);
  setTabOrder(o_descending, o_fee);
  setTabOrder(o_fee, o_budget);
  setTabOrder(o_budget, o_table);
  setTabOrder(o_table, b_copy);
  setTabOrder(b_copy, b_paste);
  setTabOrder(b_paste, b_plan);
  setTabOrder(b_plan, b_history);
  setTabOrder(b_history, b_close);

  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] { RunGuarded([this] { CopyRows(); }); });
  AddHistoryShortcuts();
  RestoreView();
  o_table->setFocus();
  o_table->setCurrentIndex(sort_->index(0, OverviewModel::RecipeColumn));
}

TOverview::~TOverview() = default;

QWidget* TOverview::BuildFilterBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);

  o_grade = Named(new QComboBox(bar), "o_grade");
  o_grade->addItem(UiText("Все"));
  for (std::string_view letter : kGradeLetters) o_grade->addItem(QString::fromLatin1(letter));
  auto* gradeLabel = new QLabel(UiText("&Grade:"), bar);
  gradeLabel->setBuddy(o_grade);
  o_grade->setAccessibleName(UiText("Показать рецепты Grade"));
  connect(o_grade, &QComboBox::currentIndexChanged, this, [this](int entry) {
    sort_->SetGradeFilter(GradeFilterKey(entry));
    UpdateBarScale();
  });

  // Filled once the columns shown are known.
  o_sort = Named(new QComboBox(bar), "o_sort");
  auto* sortLabel = new QLabel(UiText("&Сортировать по:"), bar);
  sortLabel->setBuddy(o_sort);
  o_sort->setAccessibleName(UiText("Сортировать по столбцу"));
  o_descending = Named(new QCheckBox(UiText("по &убыванию"), bar), "o_descending");
  o_descending->setAccessibleName(UiText("Сортировать по убыванию"));
  const auto sortFromBar = [this] {
    SortBy(o_sort->currentData().toInt(),
           o_descending->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
  };
  connect(o_sort, &QComboBox::currentIndexChanged, this, sortFromBar);
  connect(o_descending, &QCheckBox::toggled, this, sortFromBar);

  row->addWidget(gradeLabel);
  row->addWidget(o_grade);
  row->addSpacing(16);
  row->addWidget(sortLabel);
  row->addWidget(o_sort);
  row->addWidget(o_descending);
  AddFeeField(*row, bar);
  AddBudgetField(*row, bar);
  row->addStretch(1);
  return bar;
}

void TOverview::BuildTable() {
  o_table = Named(new QTableView(this), "o_table");
  o_table->setAccessibleName(windowTitle());
  o_table->setModel(sort_);
  o_table->setSortingEnabled(true);
  o_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  o_table->setSelectionMode(QAbstractItemView::SingleSelection);
  o_table->setAlternatingRowColors(true);
  o_table->setWordWrap(false);
  o_table->setTabKeyNavigation(false);
  // Double-click and Enter choose a recipe; a price is edited with F2 or by typing a digit.
  o_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  o_table->verticalHeader()->hide();
  // Compact rows, so that a long catalogue shows many recipes at once.
  o_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
  o_table->horizontalHeader()->setStretchLastSection(true);
  o_table->horizontalHeader()->setHighlightSections(false);
  o_table->horizontalHeader()->setSectionsMovable(false);
  bars_ = new ProfitBarDelegate(o_table);
  o_table->setItemDelegateForColumn(OverviewModel::UnitProfitColumn, bars_);
  prices_ = new PriceDelegate(o_table);
  o_table->setItemDelegateForColumn(OverviewModel::UnitPriceColumn, prices_);
  connect(prices_, &PriceDelegate::untaken, this,
          [this](const QString& sentence) { RunGuarded([&] { Announce(sentence); }); });
  o_table->installEventFilter(this);
  // A price taken replaces what the line said before, as an undo step tells itself.
  connect(model_, &OverviewModel::priceEdited, this,
          [this](const QString& told) { RunGuarded([&] { Announce(told); }); });

  connect(o_table, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { ChooseRow(index); });
  o_table->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(o_table, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowRowMenu(at); });
  connect(o_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          [this](int column, Qt::SortOrder order) {
            const QSignalBlocker sortBlock(o_sort);
            const QSignalBlocker orderBlock(o_descending);
            o_sort->setCurrentIndex(o_sort->findData(column));
            o_descending->setChecked(order == Qt::DescendingOrder);
          });
  // The bars measure against the rows shown: a new filter or new figures rescale them.
  const auto rescale = [this] { UpdateBarScale(); };
  connect(sort_, &QAbstractItemModel::layoutChanged, this, rescale);
  connect(sort_, &QAbstractItemModel::modelReset, this, rescale);
  connect(sort_, &QAbstractItemModel::rowsInserted, this, rescale);
  connect(sort_, &QAbstractItemModel::rowsRemoved, this, rescale);
  connect(sort_, &QAbstractItemModel::dataChanged, this, rescale);
}

QWidget* TOverview::BuildButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  // The letters leave those of the fields above free: Grade, Сортировать, убыванию, Комиссия,
  // Сумма.
  b_copy = Named(new QPushButton(UiText("К&опировать"), bar), "b_copy");
  b_copy->setToolTip(UiText("Скопировать строки, как они показаны, для таблицы (Ctrl+C)"));
  b_plan = Named(new QPushButton(UiText("&План закупки…"), bar), "b_plan");
  b_plan->setToolTip(UiText("Что купить для нужного количества выбранного рецепта (") +
                     PlanKeys().toString(QKeySequence::NativeText) + QLatin1Char(')'));
  b_history = Named(new QPushButton(UiText("&История…"), bar), "b_history");
  b_history->setToolTip(UiText("Как менялись цены и прибыль выбранного рецепта (") +
                        HistoryKeys().toString(QKeySequence::NativeText) + QLatin1Char(')'));
  b_close = Named(new QPushButton(UiText("&Закрыть"), bar), "b_close");
  // Enter belongs to the table, where it chooses the recipe; no button takes it.
  for (QPushButton* button : {b_copy, b_plan, b_history, b_close}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(b_copy, &QPushButton::clicked, this, [this] { RunGuarded([this] { CopyRows(); }); });
  connect(b_plan, &QPushButton::clicked, this,
          [this] { RequestForRow(o_table->currentIndex(), &TOverview::planRequested); });
  connect(b_history, &QPushButton::clicked, this,
          [this] { RequestForRow(o_table->currentIndex(), &TOverview::historyRequested); });
  connect(b_close, &QPushButton::clicked, this, [this] { reject(); });
  // The keys that open these windows from the main window open them here for the row chosen.
  auto* plan = new QShortcut(PlanKeys(), this);
  connect(plan, &QShortcut::activated, b_plan, &QPushButton::click);
  auto* history = new QShortcut(HistoryKeys(), this);
  connect(history, &QShortcut::activated, b_history, &QPushButton::click);
  row->addWidget(b_copy);
  row->addWidget(AddPasteButton(bar));
  row->addWidget(b_plan);
  row->addWidget(b_history);
  row->addStretch(1);
  row->addWidget(b_close);
  return bar;
}

// The sort list and its order say so even where the header's indicator stood there already.
void TOverview::SortBy(int column, Qt::SortOrder order) {
  o_table->sortByColumn(column, order);
  const QSignalBlocker sortBlock(o_sort);
  const QSignalBlocker orderBlock(o_descending);
  o_sort->setCurrentIndex(o_sort->findData(column));
  o_descending->setChecked(order == Qt::DescendingOrder);
}

void TOverview::UpdateBarScale() {
  double gain = 0;
  double loss = 0;
  for (int row = 0; row < sort_->rowCount(); ++row) {
    const QVariant profit =
        sort_->index(row, OverviewModel::UnitProfitColumn).data(OverviewModel::SortRole);
    if (!profit.isValid()) continue;
    gain = std::max(gain, profit.toDouble());
    loss = std::max(loss, -profit.toDouble());
  }
  bars_->SetScale(gain, loss);
  o_table->viewport()->update();
}

void TOverview::ChooseRow(const QModelIndex& index) {
  if (!index.isValid()) return;
  const int recipe = index.data(OverviewModel::RecipeRole).toInt();
  const bool chosen = RunGuarded([this, recipe] {
    emit recipeChosen(recipe);
    ThrowCarriedFailure();
  });
  if (chosen) accept();
}

// The row's recipe to the window the signal asks for (the plan, the history), which is shown
// and closed again by the time the emission returns.
void TOverview::RequestForRow(const QModelIndex& index, void (TOverview::*request)(int)) {
  if (!index.isValid()) return;
  const int recipe = index.data(OverviewModel::RecipeRole).toInt();
  RunGuarded([this, recipe, request] {
    emit(this->*request)(recipe);
    ThrowCarriedFailure();
  });
}

// The row under the mouse; the menu key, which points at no row, takes the current one.
void TOverview::ShowRowMenu(const QPoint& at) {
  QModelIndex index = o_table->indexAt(at);
  QPoint place = at;
  if (index.isValid()) {
    o_table->setCurrentIndex(index);
  } else {
    index = o_table->currentIndex();
    if (!index.isValid()) return;
    place = o_table->visualRect(index).center();
  }
  QMenu menu(o_table);
  menu.setObjectName(QStringLiteral("o_row_menu"));
  const QAction* plan = menu.addAction(AccessibleLabel(b_plan->text()));
  const QAction* history = menu.addAction(AccessibleLabel(b_history->text()));
  const QAction* chosen = menu.exec(o_table->viewport()->mapToGlobal(place));
  if (chosen == plan) RequestForRow(index, &TOverview::planRequested);
  if (chosen == history) RequestForRow(index, &TOverview::historyRequested);
}

bool TOverview::eventFilter(QObject* watched, QEvent* event) {
  // After Qt's announcement of the table itself.
  if (watched == o_table && event->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, o_table, [this] { AnnounceCurrentCellFocus(*o_table); });
  }
  // While a price is edited the keys go to its field, so Enter here always means the row.
  if (watched == o_table && event->type() == QEvent::KeyPress) {
    auto* keys = static_cast<QKeyEvent*>(event);
    // The table would copy its current cell alone; the overview copies every row shown.
    if (keys->matches(QKeySequence::Copy)) {
      RunGuarded([this] { CopyRows(); });
      return true;
    }
    if (keys->matches(QKeySequence::Paste)) {
      RunGuarded([this] { PastePrices(); });
      return true;
    }
    const int key = keys->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ChooseRow(o_table->currentIndex());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The window closes even when keeping the last price failed: the failure has been reported.
void TOverview::done(int result) {
  RunGuarded([this] {
    // A price still in its field is kept, as leaving the field would keep it.
    prices_->CommitOpenEditor();
    SaveView();
  });
  QDialog::done(result);
}

}  // namespace tessaly
