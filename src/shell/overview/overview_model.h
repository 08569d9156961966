// The rows of the recipe overview as a Qt table model: one row per recipe of the catalogue, the
// columns the overview shows, the texts in the report's number format, and the selling price as
// the one cell the user can edit.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/overview_rows.h"
#include "records/records.h"

namespace tessaly {

class OverviewModel final : public QAbstractTableModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(OverviewModel)

 public:
  enum Column {
    RecipeColumn,
    GradeColumn,
    OreColumn,
    UnitCostColumn,
    UnitPriceColumn,
    UnitProfitColumn,
    ProfitPercentColumn,
    UnitsColumn,
    BatchProfitColumn,
    PackProfitColumn,
    ColumnCount
  };
  enum Role {
    // The value a column sorts by: a number, a text, or nothing for a missing figure.
    SortRole = Qt::UserRole,
    // The grade with A-Z lower-cased, for the grade filter.
    GradeKeyRole,
    // False for a row without a selling price and for a row whose figures failed.
    PricedRole,
    // The recipe's index in the catalogue.
    RecipeRole,
  };

  // Where the rows' prices come from and where an edited price goes.
  struct Prices {
    std::function<std::optional<std::int32_t>(const TRecipe&)> stored;
    std::function<void(std::size_t recipe, std::int32_t price)> store;
  };

  OverviewModel(const std::vector<TRecipe>& recipes, const CalcEntries& entries, Prices prices,
                char decimalSeparator, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The price column takes a selling price, stored at once; every row is worked out again,
  // since recipes of one name and grade share their price.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  bool Packed() const { return entries_.Pack != PackType::None; }
  const OverviewRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

 private:
  void Compute();
  QVariant Display(const OverviewRow& row, int column) const;
  QVariant SortValue(const OverviewRow& row, int column) const;
  QVariant ToolTip(const OverviewRow& row, int column) const;
  QString Money(double value) const;

  const std::vector<TRecipe>& recipes_;
  CalcEntries entries_;
  Prices prices_;
  char decimalSeparator_;
  std::vector<OverviewRow> rows_;
};

}  // namespace tessaly
