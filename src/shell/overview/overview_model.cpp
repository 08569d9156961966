#include "shell/overview/overview_model.h"

#include <QBrush>
#include <QColor>
#include <QUndoStack>
#include <algorithm>
#include <array>

#include "base/ascii_case.h"
#include "base/cp1251.h"
#include "calc/entry_codes.h"
#include "calc/report_titles.h"
#include "data/settings.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/overview/overview_undo.h"

namespace tessaly {
namespace {

// The titles say the unit once, so that the cells hold bare numbers that paste into a
// spreadsheet; money per unit is in а., money per batch or pack in thousands, as in the report.
const char* const kTitles[OverviewModel::ColumnCount] = {"Рецепт",
                                                         "Grade",
                                                         "Руда",
                                                         "Себестоимость 1, а.",
                                                         "Безубыточная цена, а.",
                                                         "Цена 1, а.",
                                                         "Прибыль с 1, а.",
                                                         "Прибыль, %",
                                                         "Единиц",
                                                         "Прибыль с партии, к.",
                                                         "Прибыль с упаковок, к.",
                                                         "Комиссия с партии, к."};

// With a market fee the profits are what remains after it, and their titles say so. These longer
// titles take two lines in the header, so that the columns stay as narrow as their figures; a
// copy or a list joins the lines with a space (see OneLineTitle).
const char* const kFeeTitles[OverviewModel::ColumnCount] = {
    "Рецепт",
    "Grade",
    "Руда",
    "Себестоимость 1, а.",
    "Безубыточная цена, а.",
    "Цена 1, а.",
    "Прибыль с 1\nпосле комиссии, а.",
    "Прибыль\nпосле комиссии, %",
    "Единиц",
    "Прибыль с партии\nпосле комиссии, к.",
    "Прибыль с упаковок\nпосле комиссии, к.",
    "Комиссия\nс партии, к."};

const char* const kBreakEvenTip =
    "Самая низкая целая цена одной единицы, при которой прибыль с неё после комиссии рынка не "
    "отрицательна";

const char* const kTitleTips[OverviewModel::ColumnCount] = {
    "Название рецепта",
    "Grade продукта",
    "Руда, которую берёт рецепт",
    "Себестоимость одной единицы продукта",
    kBreakEvenTip,
    "Цена продажи одной единицы; её можно изменить, она сохраняется в config.xml",
    "Прибыль с одной единицы, без дороги",
    "Прибыль с одной единицы в процентах от её себестоимости",
    "Единиц продукта из заданного количества материала",
    "Прибыль со всей партии, с дорогой",
    "Прибыль со всех целых упаковок",
    "Сколько рынок берёт с продажи всей партии"};

bool IsNumberColumn(int column) {
  return column >= OverviewModel::UnitCostColumn;
}

// The texts of this file as Qt shows them, through the one converter.
QString Text(const char* utf8) {
  return ToQt(Utf8ToCp1251(utf8));
}

}  // namespace

OverviewModel::OverviewModel(const std::vector<TRecipe>& recipes, const CalcEntries& entries,
                             ProductPrices& prices, char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent),
      recipes_(recipes),
      entries_(entries),
      decimalSeparator_(decimalSeparator),
      history_(new QUndoStack(this)) {
  priceElements_.reserve(recipes_.size());
  for (const TRecipe& recipe : recipes_) priceElements_.push_back(prices.ElementOf(recipe));
  Compute();
}

void OverviewModel::Compute() {
  rows_ = ComputeOverviewRows(
      recipes_, entries_, [this](std::size_t recipe) { return PriceAsUsed(recipe); }, fee_);
}

// The stored price as the product price field would show it, brought into the field's range,
// so that every figure of the row is the one the report gives for this recipe.
std::optional<std::int32_t> OverviewModel::PriceAsUsed(std::size_t recipe) const {
  const ProductPriceElement& element = priceElements_[recipe];
  if (!element.Price()) return std::nullopt;
  return element.UsedPrice();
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
  const TRecipe& recipe = recipes_[row.Recipe];
  switch (column) {
    case RecipeColumn:
      return ToQt(ShownName(recipe.Name));
    case GradeColumn:
      return ToQt(UpperAscii(recipe.Grade));
    case OreColumn:
      return ToQt(OreTitle(recipe));
    default:
      break;
  }
  if (row.Failed()) return column == UnitCostColumn ? ToQt(row.FailureMessage) : QVariant();
  const bool priced = row.Priced;
  switch (column) {
    case UnitCostColumn:
      return Money(row.UnitCost);
    case BreakEvenColumn:
      return QString::number(row.BreakEvenPrice);
    case UnitPriceColumn:
      return priced ? QString::number(row.UnitPrice) : Text("нет цены");
    case UnitProfitColumn:
      return priced ? Money(row.UnitProfit) : QVariant();
    case ProfitPercentColumn:
      return priced && row.ProfitPercent ? Money(*row.ProfitPercent) : QVariant();
    case UnitsColumn:
      return QString::number(row.Units);
    case BatchFeeColumn:
      return priced && row.Crafted ? Money(row.BatchFee) : QVariant();
    case BatchProfitColumn:
      return priced && row.Crafted ? Money(row.BatchProfit) : QVariant();
    case PackProfitColumn:
      return priced && row.HasPackProfit() ? Money(row.PackProfit) : QVariant();
    default:
      return {};
  }
}

QVariant OverviewModel::SortValue(const OverviewRow& row, int column) const {
  if (column <= OreColumn) return Display(row, column);
  if (row.Failed()) return {};
  switch (column) {
    case UnitCostColumn:
      return row.UnitCost;
    case BreakEvenColumn:
      return static_cast<double>(row.BreakEvenPrice);
    case UnitPriceColumn:
      return row.Priced ? QVariant(static_cast<double>(row.UnitPrice)) : QVariant();
    case UnitProfitColumn:
      return row.Priced ? QVariant(row.UnitProfit) : QVariant();
    case ProfitPercentColumn:
      return row.Priced && row.ProfitPercent ? QVariant(*row.ProfitPercent) : QVariant();
    case UnitsColumn:
      return static_cast<double>(row.Units);
    case BatchFeeColumn:
      return row.Priced && row.Crafted ? QVariant(row.BatchFee) : QVariant();
    case BatchProfitColumn:
      return row.Priced && row.Crafted ? QVariant(row.BatchProfit) : QVariant();
    case PackProfitColumn:
      return row.Priced && row.HasPackProfit() ? QVariant(row.PackProfit) : QVariant();
    default:
      return {};
  }
}

QVariant OverviewModel::ToolTip(const OverviewRow& row, int column) const {
  if (row.Failed()) return ToQt(row.FailureMessage);
  if (column == UnitPriceColumn) {
    const QString path = ToQt(priceElements_[row.Recipe].PathText());
    if (!row.Priced) {
      return Text("В config.xml нет элемента ") + path +
             Text(": цену этого рецепта негде сохранить");
    }
    return Text("Цена хранится в config.xml, элемент ") + path;
  }
  if (column == BreakEvenColumn) return Text(kBreakEvenTip);
  if (!row.Crafted &&
      (column == UnitsColumn || column == BatchFeeColumn || column == BatchProfitColumn)) {
    return Text("Недостаточное количество материалов для крафта.");
  }
  if (column == PackProfitColumn && row.Packed && !row.HasPackProfit()) {
    return Text("Недостаточное количество материалов для упаковки.");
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
      return column == UnitPriceColumn ? QVariant(static_cast<int>(row.UnitPrice))
                                       : Display(row, column);
    case Qt::ToolTipRole:
      return ToolTip(row, column);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(
          (IsNumberColumn(column) && !row.Failed() ? Qt::AlignRight : Qt::AlignLeft) |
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
  const auto convert = [](const char* const(&utf8)[ColumnCount]) {
    std::array<QString, ColumnCount> texts;
    for (int column = 0; column < ColumnCount; ++column) texts[column] = Text(utf8[column]);
    return texts;
  };
  static const auto titles = convert(kTitles);
  static const auto feeTitles = convert(kFeeTitles);
  if (role == Qt::DisplayRole) {
    return (fee_.IsZero() ? titles : feeTitles)[static_cast<std::size_t>(section)];
  }
  if (role == Qt::ToolTipRole) return Text(kTitleTips[section]);
  return {};
}

// A row is known by its recipe's name and grade, which a screen reader speaks as the row's
// header; the row's number says nothing (and is the catalogue's, not the sorted table's).
QVariant OverviewModel::RowTitle(int row, int role) const {
  if (row < 0 || row >= rowCount() || role != Qt::DisplayRole) return {};
  const TRecipe& recipe = recipes_[Row(row).Recipe];
  return ToQt(ShownName(recipe.Name) + " " + UpperAscii(recipe.Grade));
}

Qt::ItemFlags OverviewModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == UnitPriceColumn && Row(index.row()).Priced) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

QString OneLineTitle(QString title) {
  return title.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool OverviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  bool number = false;
  const int price = value.toInt(&number);
  if (!number) return false;
  const std::size_t recipe = Row(index.row()).Recipe;
  return RunGuarded([&] { StorePrices({{recipe, InFieldRange(price)}}); });
}

void OverviewModel::SetFee(MarketFee fee) {
  if (fee.Hundredths() == fee_.Hundredths()) return;
  fee_ = fee;
  Compute();
  emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
  emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void OverviewModel::StorePrices(const std::vector<StoredPrice>& prices) {
  std::vector<PriceChange> changes;
  for (const StoredPrice& price : prices) {
    const std::int32_t before = priceElements_[price.Recipe].Price().value_or(price.Price);
    changes.push_back({price.Recipe, before, price.Price});
  }
  const bool changesAny =
      std::any_of(changes.begin(), changes.end(),
                  [](const PriceChange& change) { return change.Before != change.After; });
  if (!changesAny) {
    ApplyPrices(prices);  // stored and announced as before, but nothing to undo
    return;
  }
  history_->push(new PriceChangeCommand(*this, std::move(changes)));
  ThrowCarriedFailure();
}

void OverviewModel::Undo() {
  history_->undo();
  ThrowCarriedFailure();
}

void OverviewModel::Redo() {
  history_->redo();
  ThrowCarriedFailure();
}

void OverviewModel::ApplyPrices(const std::vector<StoredPrice>& prices) {
  for (const StoredPrice& price : prices) priceElements_[price.Recipe].Store(price.Price);
  Compute();
  emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
  for (const StoredPrice& price : prices) emit priceStored(price.Recipe);
}

}  // namespace tessaly
