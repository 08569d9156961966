// The purchase plan "План закупки": the backward answer to the report's forward one. The player
// says how many units or packs they want and what they hold; the window lists what to buy, from
// which source the crystals come, what it costs and what it earns. Its entries start from the
// main window's and are never written back; only the market fee is kept, for every window.
#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "calc/calculation.h"
#include "calc/purchase_plan.h"
#include "data/product_prices.h"
#include "records/records.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tessaly {

class DropDownList;
class FeeField;
class NumericField;
class RadioGroup;

// What the plan starts from: the catalogues and the main window's entries at the moment it opens.
struct PlanBasis {
  const std::vector<TRecipe>* Recipes = nullptr;
  const std::vector<TItem>* Items = nullptr;
  // The main window's prices, its recipe (rtl), its item (t2_c2, t2_p) and its selling price.
  CalcEntries Entries;
  int ItemEntry = kNoChoice;  // t2_i
};

// The entry of the target list that stands for a pack type: the list runs as kPlanTargetPacks.
int TargetEntryOf(PackType pack);

class TPlan final : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TPlan)

 public:
  // Opens on `recipe`, an index of the basis's recipes. The selling price of a recipe other than
  // the main window's is read from `prices`.
  TPlan(PlanBasis basis, ProductPrices& prices, int recipe, QWidget* parent);
  ~TPlan() override;

  // The plan's lines as shown, or the message of the failure that left no plan.
  QStringList Lines() const;

 signals:
  // The user changed the market fee, which is stored already for every window.
  void feeChanged();

 protected:
  void done(int result) override;

 private:
  QWidget* BuildTargetBox();
  QWidget* BuildStockBox();
  QWidget* BuildSourceBox();
  QWidget* BuildButtons();
  void ConnectEntries();
  void SetTabOrder();
  void RestoreSize();
  void SaveSize() const;

  const TRecipe& Recipe() const;
  void ShowItemsOfRecipe();
  void ShowChosenItem();
  void ShowItemFigures(std::int32_t crystals, std::int32_t price);
  PlanEntries GatheredEntries() const;
  void Recompute();
  void ShowLines(const std::vector<std::string>& lines);
  void CopyLines() const;

  PlanBasis basis_;
  ProductPrices& prices_;
  DropDownList* p_recipe = nullptr;
  DropDownList* p_goal = nullptr;
  NumericField* p_count = nullptr;
  NumericField* p_crystals = nullptr;
  NumericField* p_ore = nullptr;
  NumericField* p_ropes = nullptr;
  NumericField* p_units = nullptr;
  RadioGroup* p_source = nullptr;
  DropDownList* p_item = nullptr;
  NumericField* p_item_crystals = nullptr;
  NumericField* p_item_price = nullptr;
  FeeField* p_fee = nullptr;
  QListWidget* p_lines = nullptr;
  QPushButton* b_copy = nullptr;
  QPushButton* b_close = nullptr;
  std::vector<const TItem*> gradeItems_;  // of the recipe's grade, records of the basis's items
};

}  // namespace tessaly
