// The purchase plan "План закупки": the backward answer to the report's forward one. The player
// says how many units or packs they want and what they hold; the window lists what to buy, from
// which source the crystals come, what it costs and what it earns. Its entries start from the
// main window's and are never written back; only the market fee is shared, with every window.
#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "calc/calculation.h"
#include "calc/purchase_plan.h"
#include "records/records.h"
#include "shell/common/window_basis.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tessaly {

class DropDownList;
class FeeField;
class PlanNumberField;
class RadioGroup;
class StatusLine;

// The entry of the target list that stands for a pack type: the list runs as kPlanTargetPacks.
int TargetEntryOf(PackType pack);

class TPlan final : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TPlan)

 public:
  // Opens on `recipe`, an index of the basis's recipes. Its entries start from the basis's, and
  // the selling price of a recipe other than the main window's is read from the basis's prices;
  // the fee field edits the program's fee.
  TPlan(const WindowBasis& basis, int recipe, QWidget* parent);
  ~TPlan() override;

  // The plan's lines as shown, or what is wrong with the entries or why no plan can be made.
  QStringList Lines() const;

 protected:
  void done(int result) override;
  // Ctrl+C in a field with no text selected copies the plan.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildTargetBox();
  QWidget* BuildStockBox();
  QWidget* BuildSourceBox();
  QWidget* BuildButtons();
  void ConnectEntries();
  void SetTabOrder();
  void KeepCopyKeysForThePlan();
  void MakeMarkedSourceTheTabStop();
  void RestoreSize();
  void SaveSize() const;

  const TRecipe& Recipe() const;
  void ShowItemsOfRecipe();
  void ShowChosenItem();
  void ShowItemFigures(std::int32_t crystals, std::int32_t price);
  QStringList EntryProblems() const;
  PlanEntries GatheredEntries() const;
  void Recompute();
  // After a change of the user: the plan again, and on the status line what it came to.
  void RecomputeAndTell();
  void ShowLines(const QStringList& lines);
  void CopyLines();

  WindowBasis basis_;
  DropDownList* p_recipe = nullptr;
  DropDownList* p_goal = nullptr;
  PlanNumberField* p_count = nullptr;
  PlanNumberField* p_crystals = nullptr;
  PlanNumberField* p_ore = nullptr;
  PlanNumberField* p_ropes = nullptr;
  PlanNumberField* p_units = nullptr;
  RadioGroup* p_source = nullptr;
  DropDownList* p_item = nullptr;
  PlanNumberField* p_item_crystals = nullptr;
  PlanNumberField* p_item_price = nullptr;
  FeeField* p_fee = nullptr;
  QListWidget* p_lines = nullptr;
  StatusLine* p_status = nullptr;
  QPushButton* b_copy = nullptr;
  QPushButton* b_close = nullptr;
  std::vector<const TItem*> gradeItems_;  // of the recipe's grade, records of the basis's items
  QString summary_;  // what the plan shown came to; empty when no plan is shown
};

}  // namespace tessaly
