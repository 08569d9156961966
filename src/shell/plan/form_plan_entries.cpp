// The plan's entries as the engine takes them, the items of the recipe's grade, and the lines.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

#include "base/failure.h"
#include "calc/plan_prices.h"
#include "data/catalogue.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/plan/form_plan.h"

namespace tessaly {
namespace {

// The target's entry in the list, which runs as kPlanTargetPacks; no entry counts units.
PackType TargetAt(int entry) {
  const bool listed = entry >= 0 && entry < static_cast<int>(kPlanTargetPacks.size());
  return listed ? kPlanTargetPacks[static_cast<std::size_t>(entry)] : PackType::None;
}

CrystalSource SourceAt(int option) {
  if (option == 0) return CrystalSource::Buy;
  if (option == 1) return CrystalSource::Crystallise;
  return CrystalSource::Cheaper;
}

}  // namespace

int TargetEntryOf(PackType pack) {
  const auto* found = std::find(kPlanTargetPacks.begin(), kPlanTargetPacks.end(), pack);
  return static_cast<int>(found - kPlanTargetPacks.begin());
}

const TRecipe& TPlan::Recipe() const {
  return RecipeAt(*basis_.Recipes, p_recipe->ItemIndex());
}

// The items of the recipe's grade, then the entry for an item the catalogue lacks, as the main
// window lists them. Where the main window lists the same grade, its item and its figures for
// that item are taken; elsewhere the first item with the catalogue's figures.
void TPlan::ShowItemsOfRecipe() {
  const TRecipe& recipe = Recipe();
  gradeItems_ = GradeItemsOf(*basis_.Items, recipe.Grade);
  const QSignalBlocker quiet(p_item);
  p_item->SetItems(ItemBoxEntries(gradeItems_));

  const int mainRecipe = basis_.Entries.RecipeIndex;
  const bool mainGrade =
      mainRecipe >= 0 && mainRecipe < static_cast<int>(basis_.Recipes->size()) &&
      (*basis_.Recipes)[static_cast<std::size_t>(mainRecipe)].Grade == recipe.Grade;
  if (mainGrade && basis_.ItemEntry >= 0 && basis_.ItemEntry < p_item->count()) {
    p_item->SetItemIndex(basis_.ItemEntry);
    ShowItemFigures(basis_.Entries.ItemCrystals, basis_.Entries.ItemPrice);
    return;
  }
  p_item->SetItemIndex(0);
  ShowChosenItem();
}

// The catalogue's figures of the chosen item; none for an item the catalogue lacks.
void TPlan::ShowChosenItem() {
  const int entry = p_item->ItemIndex();
  if (entry < 0 || entry >= static_cast<int>(gradeItems_.size())) {
    ShowItemFigures(0, 0);
    return;
  }
  const TItem& item = *gradeItems_[static_cast<std::size_t>(entry)];
  ShowItemFigures(item.Crystals, item.Price);
}

// Quietly: whoever shows them works the plan out once afterwards.
void TPlan::ShowItemFigures(std::int32_t crystals, std::int32_t price) {
  const QSignalBlocker quietCrystals(p_item_crystals);
  const QSignalBlocker quietPrice(p_item_price);
  p_item_crystals->SetValue(crystals);
  p_item_price->SetValue(price);
}

// The entries at this moment; the selling price of a recipe other than the main window's is
// read from where it is stored, which may fail.
PlanEntries TPlan::GatheredEntries() const {
  const TRecipe& recipe = Recipe();
  PlanEntries entries;
  entries.Target = {TargetAt(p_goal->ItemIndex()), p_count->Value()};
  entries.Stock = {p_crystals->Value(), p_ore->Value(), p_ropes->Value(), p_units->Value()};
  entries.Prices = PlanPricesFor(recipe, basis_.Entries);
  if (p_recipe->ItemIndex() != basis_.Entries.RecipeIndex) {
    // As the price field would show it, so that the plan's sale is the report's.
    entries.Prices.Product = prices_.ElementOf(recipe).UsedPrice();
  }
  entries.Source = SourceAt(p_source->ItemIndex());
  const int item = p_item->ItemIndex();
  if (item >= 0 && item < static_cast<int>(gradeItems_.size())) {
    entries.Item.Name = gradeItems_[static_cast<std::size_t>(item)]->Name;
  }
  entries.Item.CrystalsPerItem = p_item_crystals->Value();
  entries.Item.Price = p_item_price->Value();
  entries.Fee = p_fee->Value();
  return entries;
}

// A plan that cannot be made shows why in place of the lines; the entries stay as typed.
void TPlan::Recompute() {
  std::vector<std::string> lines;
  try {
    const TRecipe& recipe = Recipe();
    const PlanEntries entries = GatheredEntries();
    lines = PurchasePlanLines(recipe, entries, ComputePurchasePlan(recipe, entries),
                              UserDecimalSeparator());
  } catch (const Failure& failure) {
    lines = {failure.what()};
  }
  ShowLines(lines);
}

// One item per line, so that a screen reader reads the plan line by line.
void TPlan::ShowLines(const std::vector<std::string>& lines) {
  const int current = std::max(p_lines->currentRow(), 0);
  p_lines->clear();
  for (const std::string& line : lines) p_lines->addItem(ToQt(line));
  p_lines->setCurrentRow(std::min(current, p_lines->count() - 1), QItemSelectionModel::NoUpdate);
}

QStringList TPlan::Lines() const {
  QStringList lines;
  for (int row = 0; row < p_lines->count(); ++row) lines << p_lines->item(row)->text();
  return lines;
}

void TPlan::CopyLines() const {
  QGuiApplication::clipboard()->setText(Lines().join(QLatin1Char('\n')));
}

}  // namespace tessaly
