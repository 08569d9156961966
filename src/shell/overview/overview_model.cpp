#include "shell/overview/overview_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <array>

#include "base/ascii_case.h"
#include "base/cp1251.h"
#include "calc/entry_codes.h"
#include "calc/report_titles.h"
#include "data/settings.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

// The titles say the unit once, so that the cells hold bare numbers that paste into a
// spreadsheet; money per unit is in а., money per batch or pack in thousands, as in the report.
const char* const kTitles[OverviewModel::ColumnCount] = {
    "Рецепт",          "Grade",      "Руда",   "Себестоимость 1, а.",  "Цена 1, а.",
    "Прибыль с 1, а.", "Прибыль, %", "Единиц", "Прибыль с партии, к.", "Прибыль с упаковок, к."};

const char* const kTitleTips[OverviewModel::ColumnCount] = {
    "Название рецепта",
    "Grade продукта",
    "Руда, которую берёт рецепт",
    "Себестоимость одной единицы продукта",
    "Цена продажи одной единицы; её можно изменить, она сохраняется в config.xml",
    "Прибыль с одной единицы, без дороги",
    "Прибыль с одной единицы в процентах от её себестоимости",
    "Единиц продукта из заданного количества материала",
    "Прибыль со всей партии, с дорогой",
    "Прибыль со всех целых упаковок"};

bool IsNumberColumn(int column) {
  return column >= OverviewModel::UnitCostColumn;
}

// The texts of this file as Qt shows them, through the one converter.
QString Text(const char* utf8) {
  return ToQt(Utf8ToCp1251(utf8));
}

}  // namespace

OverviewModel::OverviewModel(const std::vector<TRecipe>& recipes, const CalcEntries& entries,
                             const ProductPrices& prices, char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent),
      recipes_(recipes),
      entries_(entries),
      decimalSeparator_(decimalSeparator) {
  priceElements_.reserve(recipes_.size());
  for (const TRecipe& recipe : recipes_) priceElements_.push_back(prices.ElementOf(recipe));
  Compute();
}

void OverviewModel::Compute() {
  rows_ = ComputeOverviewRows(recipes_, entries_,
                              [this](std::size_t recipe) { return PriceAsUsed(recipe); });
}

// The stored price as the product price field would show it, brought into the field's range,
// so that every figure of the row is the one the report gives for this recipe.
std::optional<std::int32_t> OverviewModel::PriceAsUsed(std::size_t recipe) const {
  const std::optional<std::int32_t> stored = priceElements_[recipe].Price();
  if (!stored) return std::nullopt;
  return std::clamp<std::int32_t>(*stored, 0, kFieldMaximum);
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
    case UnitPriceColumn:
      return priced ? QString::number(row.UnitPrice) : Text("нет цены");
    case UnitProfitColumn:
      return priced ? Money(row.UnitProfit) : QVariant();
    case ProfitPercentColumn:
      return priced && row.ProfitPercent ? Money(*row.ProfitPercent) : QVariant();
    case UnitsColumn:
      return QString::number(row.Units);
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
    case UnitPriceColumn:
      return row.Priced ? QVariant(static_cast<double>(row.UnitPrice)) : QVariant();
    case UnitProfitColumn:
      return row.Priced ? QVariant(row.UnitProfit) : QVariant();
    case ProfitPercentColumn:
      return row.Priced && row.ProfitPercent ? QVariant(*row.ProfitPercent) : QVariant();
    case UnitsColumn:
      return static_cast<double>(row.Units);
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
  if (!row.Crafted && (column == UnitsColumn || column == BatchProfitColumn)) {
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
  static const auto titles = [] {
    std::array<QString, ColumnCount> texts;
    for (int column = 0; column < ColumnCount; ++column) texts[column] = Text(kTitles[column]);
    return texts;
  }();
  if (role == Qt::DisplayRole) return titles[static_cast<std::size_t>(section)];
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

bool OverviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  bool number = false;
  const int price = value.toInt(&number);
  if (!number) return false;
  const std::size_t recipe = Row(index.row()).Recipe;
  return RunGuarded([&] { StorePrice(recipe, std::clamp(price, 0, kFieldMaximum)); });
}

void OverviewModel::StorePrice(std::size_t recipe, std::int32_t price) {
  priceElements_[recipe].Store(price);
  Compute();
  emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
  emit priceStored(recipe);
}

}  // namespace tessaly
