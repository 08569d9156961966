// The purchase plan "План закупки": the backward answer to the report's forward one. The player
// says how many units or packs they want and what they hold; the window lists what to buy, from
// which source the crystals come, what it costs and what it earns. Its entries start from the
// main window's and are never written back; only the market fee is shared, with every window.
#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/common/window_basis.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace tessaly {

class DropDownList;
class FeeField;
class PlanNumberField;
class RadioGroup;
class StatusLine;
struct CrystallisedItem;
struct PlanEntries;
struct TItem;
struct TRecipe;

class TPlan final : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TPlan)

 public:
  // Opens on `recipe`, an index of the basis's recipes, with a target of units or packs, or with
  // `budget` the target of a sum in а. (a row of an overview ranked by that sum). Its entries
  // start from the basis's, and the selling price of a recipe other than the main window's is
  // read from the basis's prices; the fee field edits the program's fee.
  TPlan(const WindowBasis& basis, int recipe, QWidget* parent,
        std::optional<std::int64_t> budget = std::nullopt);
  ~TPlan() override;

  // The plan's lines as shown, or what is wrong with the entries or why no plan can be made.
  QStringList Lines() const;

 protected:
  void done(int result) override;
  // Ctrl+C in a field with no text selected copies the plan, and with text selected copies it
  // and says so; the focus coming to the plan's lines tells its current line.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The entries beside the plan's lines and its status line, the buttons below.
  void BuildLayout();
  // The entries it opens with: the recipe with its stock and items, the packing and the crystal
  // source a plan opens on, a target of `budget` or the first count, and the program's fee.
  void ShowFirstEntries(int recipe, std::optional<std::int64_t> budget);
  void BuildTellTimer();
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
  // The target's kind and its count field's name, limit and packing list, as the goal says.
  void ShowGoal();
  // The goal list's pack entries agree with the count: "1 упаковка по 300".
  void ShowGoalWords();
  // The stock fields name the recipe's grade and ore, and show what was typed for them.
  void ShowStockOfRecipe();
  void KeepStockOfRecipe();
  void ShowItemsOfRecipe();
  // The catalogue's figures of the item chosen; none for an item the catalogue lacks.
  void ShowChosenItem();
  void ShowItemFigures(const CrystallisedItem& item);
  QStringList EntryProblems() const;
  std::int64_t SellingPrice() const;
  PlanEntries EntriesAtBasis(std::int64_t sellingPrice) const;
  PlanEntries GatheredEntries() const;
  void Recompute();
  // After a change of the user: the plan again, and on the status line what it came to.
  void RecomputeAndTell();
  // Tells at once, in place of a total still waiting for the typing to pause.
  void Tell(const QString& message);
  void ShowLines(const QStringList& lines);
  void CopyLines();

  WindowBasis basis_;
  DropDownList* p_recipe = nullptr;
  DropDownList* p_goal = nullptr;
  PlanNumberField* p_count = nullptr;
  DropDownList* p_pack = nullptr;
  PlanNumberField* p_crystals = nullptr;
  PlanNumberField* p_ore = nullptr;
  PlanNumberField* p_ropes = nullptr;
  PlanNumberField* p_units = nullptr;
  QLabel* crystalsLabel_ = nullptr;
  QLabel* oreLabel_ = nullptr;
  QLabel* ropesLabel_ = nullptr;
  QLabel* unitsLabel_ = nullptr;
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
  QString summary_;            // what the plan shown came to; empty when no plan is shown
  bool entryProblem_ = false;  // an entry shows no number: the lines say which
  // The stock typed, by what it is of: crystals and ropes by grade, ore by its kind, finished
  // units by recipe; what the fields show is of the recipe shown (stockOf_).
  QHash<QString, QString> stock_;
  int stockOf_ = -1;
  // The total is told once the typing pauses, not at every keystroke.
  QTimer* tellTotal_ = nullptr;
};

}  // namespace tessaly
