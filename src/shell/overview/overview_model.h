// The rows of the recipe overview as a Qt table model: one row per recipe of the catalogue, the
// columns the overview shows, the texts in the report's number format, and the selling price as
// the one cell the user can edit.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/market_fee.h"
#include "calc/overview_columns.h"
#include "calc/overview_rows.h"
#include "calc/pasted_prices.h"
#include "data/settings.h"
#include "records/records.h"
#include "shell/overview/overview_undo.h"

class QUndoCommand;
class QUndoStack;

namespace tessaly {

class ProductPriceElement;
class ProductPrices;
struct PriceToStore;

class OverviewModel final : public QAbstractTableModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(OverviewModel)

 public:
  using Column = OverviewColumns::Column;
  using enum OverviewColumns::Column;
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

  // The rows' prices are read from `prices`, and an edited price is stored there.
  OverviewModel(const std::vector<TRecipe>& recipes, const CalcEntries& entries,
                ProductPrices& prices, char decimalSeparator, QObject* parent);
  ~OverviewModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The columns' titles; a row's title is its recipe's name and grade.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The price column takes a selling price, stored at once; every row is worked out again,
  // since recipes of one name and grade share their price. An entry from Qt: a failure is
  // reported here, once the editor's event that stored it is over.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Every row is worked out again with the fee taken off each sale; the profit titles say so.
  void SetFee(MarketFee fee);
  MarketFee Fee() const { return fee_; }

  // Stores the prices as one step that Undo takes back; a price equal to the stored one is
  // nothing to undo, but is stored and announced all the same. Gives what each price replaced.
  std::vector<PriceEdit> StorePrices(const std::vector<StoredPrice>& prices);
  // Stores the prices that pasted text gives (ReadPastedPrices) for the rows whose price the
  // table can edit, as one step; nothing when no line gives one. The outcome holds each change
  // it made, in the order of the lines.
  PasteOutcome TakePastedPrices(std::string_view text, const PasteTitles& titles);
  // Take back or do again the last step; what they did, in the user's words ("Soulshot D, цена
  // 25 → 22"), empty when there was nothing to do.
  QString Undo();
  QString Redo();
  // Stores the prices in their order as one step, through the owner of the prices, and works the
  // rows out again; for the undo steps.
  void ApplyPrices(const std::vector<StoredPrice>& prices);
  // Puts back what each change replaced, in the order given, as ApplyPrices stores.
  void RestorePrices(const std::vector<PriceEdit>& changes);

  // With a budget (in а.) every row gains what that sum makes of its recipe, by the plan of the
  // item `planItem` gives for the recipe; none takes the figures away.
  void SetBudget(std::optional<std::int64_t> budget,
                 std::function<CrystallisedItem(const TRecipe&)> planItem);
  std::optional<std::int64_t> Budget() const { return budget_; }
  // What the budget makes at best, in a sentence (calc's BudgetBestText); with a budget only.
  std::string BudgetBestText() const;
  // The entries of a row's plan for the budget, its target's count not set.
  PlanEntries BudgetPlanEntries(int row) const;

  // A material price of the main window (a crystal, ore, rope or travel price setting) as the
  // rows use it.
  std::int32_t MaterialPrice(Setting price) const;
  // Works the rows out at a new material price and announces it, as one step that Undo takes
  // back; the keys of one typing into the field (one `edit`) join one step.
  void StoreMaterialPrice(Setting price, std::int32_t value, int edit);
  // Works the rows out at the price and announces it; for the undo steps.
  void ApplyMaterialPrice(Setting price, std::int32_t value);

  bool Packed() const { return entries_.Pack != PackType::None; }
  const CalcEntries& Entries() const { return entries_; }
  const std::vector<TRecipe>& Recipes() const { return recipes_; }
  const OverviewRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // The row can store a price: config.xml holds its element, even one holding no number.
  bool Editable(std::size_t recipe) const;

 signals:
  // A price typed into the table and stored, told as its undo step; empty when nothing changed.
  void priceEdited(const QString& told);
  // A material price typed, undone or redone here, for the main window's field, which owns it.
  void materialPriceStored(Setting price, std::int32_t value);

 private:
  void Compute();
  void Store(const std::vector<PriceToStore>& step);
  void ShowStored();
  std::vector<PriceEdit> ChangesOf(const std::vector<StoredPrice>& prices) const;
  QString StepText(const QUndoCommand* step, bool undone) const;
  std::optional<std::int32_t> PriceAsUsed(std::size_t recipe) const;
  QVariant Display(const OverviewRow& row, int column) const;
  QVariant SortValue(const OverviewRow& row, int column) const;
  QVariant ToolTip(const OverviewRow& row, int column) const;
  QVariant RowTitle(int row, int role) const;
  QString Money(double value) const;

  const std::vector<TRecipe>& recipes_;
  CalcEntries entries_;
  ProductPrices& prices_;
  std::vector<ProductPriceElement> priceElements_;  // parallel to recipes_
  char decimalSeparator_;
  MarketFee fee_;
  std::optional<std::int64_t> budget_;
  std::function<CrystallisedItem(const TRecipe&)> planItem_;
  std::vector<OverviewRow> rows_;
  QUndoStack* history_ = nullptr;
};

// " → " between a price replaced and its new one; the arrow is no letter of Windows-1251, so a
// text that holds it is put together as Qt shows it.
inline QString ChangeArrow() {
  return QStringLiteral(" \u2192 ");
}

// What the undo or redo of a material price's step did: "Crystal D, цена 120 → 100".
QString MaterialStepText(const MaterialEditCommand& step, bool undone);

// A column's title on one line, as a copy or a list shows it.
QString OneLineTitle(QString title);

}  // namespace tessaly
