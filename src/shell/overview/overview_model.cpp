/*
 * Presents the recipes as a Qt table whose figures are recomputed as a whole whenever the fee, the
 * budget or a stored price changes. The column table decides what a cell shows, while the roles in
 * data serve display, sorting, filtering and editing from the same computed row. A price edit goes
 * from setData to StorePrices, which notes what it replaces and puts a step on the undo stack.
 * Prices are written through Store, which then rebuilds the rows and tells the views, even after a
 * failure.
 */
#include "shell/overview/overview_model.h"

#include <QBrush>
#include <QColor>
#include <QUndoStack>
#include <algorithm>
#include <array>
#include <functional>

#include "base/ascii_case.h"
#include "base/cp1251.h"
#include "base/failure.h"
#include "base/int_text.h"
#include "calc/entry_codes.h"
#include "calc/report_titles.h"
#include "data/product_price_element.h"
#include "data/product_prices.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/overview/overview_column_tips.h"
#include "shell/overview/overview_undo.h"

namespace tessaly {
OverviewModel::OverviewModel(const std::vector<TRecipe>& recipes, const CalcEntries& entries,
                             ProductPrices& prices, char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent),
      recipes_(recipes),
      entries_(entries),
      prices_(prices),
      decimalSeparator_(decimalSeparator),
      history_(new QUndoStack(this)) {
  // One element per recipe, in the order of recipes_, so a recipe's number indexes both. They must
  // be in place before Compute, which reads the prices through them in PriceAsUsed.
  priceElements_.reserve(recipes_.size());
  for (const TRecipe& recipe : recipes_) priceElements_.push_back(prices.ElementOf(recipe));
  Compute();
}

OverviewModel::~OverviewModel() = default;

void OverviewModel::Compute() {
  // The rows are built anew each time, so figures of an earlier budget vanish when budget_ is
  // empty; the budget's figures are a second pass over the finished rows.
  rows_ = ComputeOverviewRows(
      recipes_, entries_, [this](std::size_t recipe) { return PriceAsUsed(recipe); }, fee_);
  if (budget_) {
    AddBudgetFigures(rows_, recipes_, entries_, {*budget_, planItem_}, fee_, decimalSeparator_);
  }
}

// The stored price as the product price field would show it, brought into the field's range,
// so that every figure of the row is the one the report gives for this recipe.
std::optional<std::int32_t> OverviewModel::PriceAsUsed(std::size_t recipe) const {
  return priceElements_[recipe].UsedPriceIfStored();
}

int OverviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QString OverviewModel::Money(double value) const {
  return ToQt(FormatReportNumber(value, decimalSeparator_));
}

QVariant OverviewModel::Display(const OverviewRow& row, int column) const {
  const OverviewColumn& shown = OverviewColumnAt(column);
  // Text columns come before the failure check, so a failed row still shows its name, grade and
  // ore. Its message stands in the unit cost cell and its other figures stay empty.
  if (shown.RecipeText != nullptr) return ToQt(shown.RecipeText(recipes_[row.Recipe]));
  if (row.Failed()) return column == UnitCostColumn ? ToQt(row.FailureMessage) : QVariant();
  const std::optional<double> figure = FigureOf(column, row);
  if (!figure) return shown.Missing != nullptr ? ToQt(MissingFigureText(column)) : QVariant();
  if (shown.Format == FigureFormat::Money) return Money(*figure);
  return QString::number(static_cast<qint64>(*figure));
}

QVariant OverviewModel::SortValue(const OverviewRow& row, int column) const {
  // Figures are returned as numbers, not as shown, since as texts "10" would sort before "9". A
  // missing figure gives an invalid QVariant, which also keeps ProfitBarDelegate from drawing a
  // bar.
  if (OverviewColumnAt(column).RecipeText != nullptr) return Display(row, column);
  const std::optional<double> figure = SortFigureOf(column, row);
  return figure ? QVariant(*figure) : QVariant();
}

QVariant OverviewModel::ToolTip(const OverviewRow& row, int column) const {
  // The failure explains every cell of its row, so it goes before the column's own tips.
  if (row.Failed()) return ToQt(row.FailureMessage);
  if (column == UnitPriceColumn) {
    const QString path = ToQt(priceElements_[row.Recipe].PathText());
    if (!row.Priced) {
      return QString(UiText("В config.xml нет элемента ") + path +
                     UiText(": цену этого рецепта негде сохранить"));
    }
    return QString(UiText("Цена хранится в config.xml, элемент ") + path);
  }
  const OverviewColumnTip& shown = OverviewColumnTipAt(column);
  if (shown.InCells) return ColumnTipText(column);
  if (shown.ShortOf == Shortfall::Craft && !row.Crafted) {
    return UiText("Недостаточное количество материалов для крафта.");
  }
  // Only a row with packing can lack material for a pack; without packing the missing profit is no
  // shortage and gets no tip.
  if (shown.ShortOf == Shortfall::Pack && row.Packed && !row.HasPackProfit()) {
    return UiText("Недостаточное количество материалов для упаковки.");
  }
  if (shown.ShortOf == Shortfall::Budget && row.Budget && !row.Budget->Refusal.empty()) {
    return ToQt(row.Budget->Refusal);
  }
  return {};
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const OverviewRow& row = Row(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return Display(row, column);
    case Qt::EditRole:
      // PriceDelegate reads this with toInt, so the price column gives the bare number even where
      // the cell shows a text for a missing price.
      return column == UnitPriceColumn ? QVariant(static_cast<int>(row.UnitPrice))
                                       : Display(row, column);
    case Qt::ToolTipRole:
      return ToolTip(row, column);
    case Qt::TextAlignmentRole:
      // Figures align right so that their digits line up; a failed row aligns left because its
      // unit cost cell holds a sentence.
      return QVariant::fromValue((OverviewColumnAt(column).Figure != nullptr && !row.Failed()
                                      ? Qt::AlignRight
                                      : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
    case Qt::ForegroundRole:
      // A row that cannot be compared steps back, so the priced rows catch the eye.
      return row.Priced && !row.Failed() ? QVariant() : QVariant(QBrush(QColor(128, 128, 128)));
    case SortRole:
      return SortValue(row, column);
    case GradeKeyRole:
      return ToQt(GradeKey(recipes_[row.Recipe].Grade));
    case PricedRole:
      return row.Priced && !row.Failed();
    case RecipeRole:
      return static_cast<int>(row.Recipe);
    default:
      return {};
  }
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) return RowTitle(section, role);
  if (section < 0 || section >= ColumnCount) return {};
  // The header asks for its titles at every layout and paint: they are converted once.
  const auto convert = [](bool withFee) {
    std::array<QString, ColumnCount> texts;
    for (int column = 0; column < ColumnCount; ++column) {
      texts[static_cast<std::size_t>(column)] = ToQt(ColumnTitle(column, withFee));
    }
    return texts;
  };
  // Function-local statics are filled on the first call and kept, one set for each wording, so a
  // change of fee only switches between them.
  static const auto titles = convert(false);
  static const auto feeTitles = convert(true);
  if (role == Qt::DisplayRole) {
    // With a zero fee the plain titles apply; otherwise those that say the profit is after the
    // fee.
    return (fee_.IsZero() ? titles : feeTitles)[static_cast<std::size_t>(section)];
  }
  if (role == Qt::ToolTipRole) return ColumnTipText(section);
  // The first click on a figure's title puts the highest first: the best profit, the dearest.
  if (role == Qt::InitialSortOrderRole && OverviewColumnAt(section).Figure != nullptr) {
    // Text columns fall through to the empty answer and so keep Qt's ascending first click.
    return int{Qt::DescendingOrder};
  }
  return {};
}

// A row is known by its recipe's name and grade, which a screen reader speaks as the row's
// header; the row's number says nothing (and is the catalogue's, not the sorted table's).
QVariant OverviewModel::RowTitle(int row, int role) const {
  if (row < 0 || row >= rowCount() || role != Qt::DisplayRole) return {};
  return ToQt(RecipeTitle(recipes_[Row(row).Recipe]));
}

Qt::ItemFlags OverviewModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // A recipe with no element in config.xml has nowhere to keep a price, so its cell stays
  // read-only.
  if (index.isValid() && index.column() == UnitPriceColumn && Editable(Row(index.row()).Recipe)) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

QString OneLineTitle(QString title) {
  return title.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool OverviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Asking flags covers an invalid index, another column and a recipe without an element at once,
  // so Row below gets a valid row.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  bool number = false;
  const int price = value.toInt(&number);
  if (!number) return false;
  // Read before the store, which rebuilds the rows.
  const std::size_t recipe = Row(index.row()).Recipe;
  // Called from the editor's own events (leaving it, Enter), which a box may not interrupt.
  return RunGuardedReportingLater([&] {
    const std::vector<PriceEdit> changes = StorePrices({{recipe, InFieldRange(price)}});
    const bool changed =
        std::any_of(changes.begin(), changes.end(), std::mem_fn(&PriceEdit::Changes));
    // A changed price was just pushed, so its step is the one before index(). An unchanged price
    // pushes nothing, and the same lookup would tell of an older edit; hence the empty text.
    emit priceEdited(changed ? StepText(history_->command(history_->index() - 1), false)
                             : QString());
  });
}

void OverviewModel::SetFee(MarketFee fee) {
  if (fee.Hundredths() == fee_.Hundredths()) return;
  fee_ = fee;
  Compute();
  // The header changes as well, since the titles differ with and without a fee.
  emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
  emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void OverviewModel::SetBudget(std::optional<std::int64_t> budget,
                              std::function<CrystallisedItem(const TRecipe&)> planItem) {
  if (budget == budget_) return;
  budget_ = budget;
  planItem_ = std::move(planItem);
  Compute();
  emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

std::string OverviewModel::BudgetBestText() const {
  return tessaly::BudgetBestText(budget_.value_or(0), recipes_, rows_, Packed(), decimalSeparator_);
}

PlanEntries OverviewModel::BudgetPlanEntries(int row) const {
  const OverviewRow& figures = Row(row);
  const TRecipe& recipe = recipes_[figures.Recipe];
  // Calling an empty std::function throws, so without planItem_ a default item is passed.
  return OverviewPlanEntries(recipe, entries_, figures,
                             planItem_ ? planItem_(recipe) : CrystallisedItem{}, fee_);
}

bool OverviewModel::Editable(std::size_t recipe) const {
  return priceElements_[recipe].Exists();
}

std::vector<PriceEdit> OverviewModel::ChangesOf(const std::vector<StoredPrice>& prices) const {
  std::vector<PriceEdit> changes;
  for (const StoredPrice& price : prices) {
    const ProductPriceElement& element = priceElements_[price.Recipe];
    // Before starts as the new price and is replaced by the stored one: storing 22 over 25 gives
    // Before 25, After 22. If nothing is stored it stays equal to After. If the stored text is no
    // price, Price() throws and the text itself is kept for the undo.
    PriceEdit change{price.Recipe, price.Price, price.Price, {}};
    try {
      change.Before = element.Price().value_or(price.Price);
    } catch (const Failure&) {
      change.BeforeText = element.HeldText();  // a text that is no price, which this replaces
    }
    changes.push_back(std::move(change));
  }
  return changes;
}

std::vector<PriceEdit> OverviewModel::StorePrices(const std::vector<StoredPrice>& prices) {
  // Must run before anything is stored, because it reads the old prices from the elements.
  std::vector<PriceEdit> changes = ChangesOf(prices);
  if (std::none_of(changes.begin(), changes.end(), std::mem_fn(&PriceEdit::Changes))) {
    ApplyPrices(prices);  // stored and announced as before, but nothing to undo
  } else {
    // QUndoStack::push runs the command's redo at once, so this branch does not call ApplyPrices
    // itself.
    history_->push(new PriceEditCommand(*this, changes));
  }
  // Called after the push or direct store has returned, so a failure thrown here does not cut
  // through the undo stack's own work.
  ThrowCarriedFailure();
  return changes;
}

QString OverviewModel::Undo() {
  // The text is taken first, because undo moves index(). After three steps index() is 3 and
  // command(2) is undone; index() is then 2, which is the step Redo names.
  const QString told = StepText(history_->command(history_->index() - 1), true);
  history_->undo();
  ThrowCarriedFailure();
  return told;
}

QString OverviewModel::Redo() {
  const QString told = StepText(history_->command(history_->index()), false);
  history_->redo();
  ThrowCarriedFailure();
  return told;
}

// "Soulshot D, цена 25 → 22"; a step of many prices names the first few and counts the rest.
QString OverviewModel::StepText(const QUndoCommand* step, bool undone) const {
  constexpr qsizetype kToldChanges = 3;
  if (const auto* material = dynamic_cast<const MaterialEditCommand*>(step)) {
    return MaterialStepText(*material, undone);
  }
  const auto* prices = dynamic_cast<const PriceEditCommand*>(step);
  // Also covers a null step, which QUndoStack::command returns for an index out of range.
  if (prices == nullptr) return {};
  QStringList told;
  for (const PriceEdit& change : prices->Changes()) {
    if (!change.Changes()) continue;
    const std::string before = change.BeforeShown();
    const std::string after = IntToStr(change.After);
    told << ToQt(RecipeTitle(recipes_[change.Recipe]) + ", цена "_cp1251 +
                 (undone ? after : before)) +
                ChangeArrow() + ToQt(undone ? before : after);
  }
  // Only real changes are counted: with five of them, three are named and MoreLinesText gets 2.
  if (told.size() <= kToldChanges) return told.join(UiText("; "));
  return told.mid(0, kToldChanges).join(UiText("; ")) + QLatin1Char(' ') +
         ToQt(MoreLinesText(static_cast<std::size_t>(told.size() - kToldChanges)));
}

void OverviewModel::ApplyPrices(const std::vector<StoredPrice>& prices) {
  std::vector<PriceToStore> step;
  for (const StoredPrice& price : prices)
    step.push_back({priceElements_[price.Recipe], price.Price, std::nullopt});
  Store(step);
}

void OverviewModel::RestorePrices(const std::vector<PriceEdit>& changes) {
  std::vector<PriceToStore> step;
  for (const PriceEdit& change : changes) {
    std::optional<std::string> text;
    // An empty BeforeText means the old value was a number, so Before alone is restored; otherwise
    // the original text goes along with it.
    if (!change.BeforeText.empty()) text = change.BeforeText;
    step.push_back({priceElements_[change.Recipe], change.Before, text});
  }
  Store(step);
}

// The rows show what the document holds even when a follower of the prices failed.
void OverviewModel::Store(const std::vector<PriceToStore>& step) {
  // All prices of a step go to prices_ in one call. On an exception the rows are refreshed first
  // and the same exception then goes on to the caller.
  try {
    prices_.Store(step);
  } catch (...) {
    ShowStored();
    throw;
  }
  ShowStored();
}

void OverviewModel::ShowStored() {
  // Recompute before the signal, since views read the new values in answer to it.
  Compute();
  emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

}  // namespace tessaly
