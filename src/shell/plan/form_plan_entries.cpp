// The plan's entries as the engine takes them, the items of the recipe's grade, and the lines.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <optional>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/int_text.h"
#include "calc/budget_plan.h"
#include "calc/plan_opening.h"
#include "calc/plan_prices.h"
#include "calc/russian_plural.h"
#include "data/catalogue.h"
#include "data/product_prices.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/plan/form_plan.h"
#include "shell/plan/plan_choices.h"
#include "shell/plan/plan_number_field.h"

namespace tessaly {
namespace {

// The most a sum may be: whatever 64 bits hold. A larger one is no sum the plan can weigh.
constexpr std::int64_t kMostBudget = std::numeric_limits<std::int64_t>::max();

}  // namespace

const TRecipe& TPlan::Recipe() const {
  return RecipeAt(basis_.Recipes, p_recipe->ItemIndex());
}

void TPlan::ShowGoal() {
  const PlanGoalKind kind = ChoiceAt(kPlanGoals, p_goal->ItemIndex()).Kind;
  const bool budget = kind == PlanGoalKind::Budget;
  p_count->SetMaximum(budget ? kMostBudget : kPlanTargetMaximum);
  p_count->setAccessibleName(budget ? UiText("Цель, сумма, а.") : UiText("Цель, количество"));
  p_count->setEnabled(kind != PlanGoalKind::Stock);
  p_pack->setEnabled(kind != PlanGoalKind::Count);
}

// Quietly: the shown entry's text changes, not the target.
void TPlan::ShowGoalWords() {
  const std::int64_t count = p_count->Value().value_or(0);
  const QSignalBlocker quiet(p_goal);
  for (std::size_t entry = 0; entry < kPlanGoals.size(); ++entry) {
    const PlanGoalChoice& goal = kPlanGoals[entry];
    if (goal.Kind != PlanGoalKind::Count || goal.Pack == PackType::None) continue;
    p_goal->SetItemText(static_cast<int>(entry), PluralCp1251(count, kPacksNoun) + " по "_cp1251 +
                                                     IntToStr(PackSize(goal.Pack)));
  }
}

// The items of the recipe's grade, then the entry for an item the catalogue lacks, as the main
// window lists them, with the item the plan first crystallises picked.
void TPlan::ShowItemsOfRecipe() {
  const TRecipe& recipe = Recipe();
  gradeItems_ = GradeItemsOf(basis_.Items, recipe.Grade);
  const QSignalBlocker quiet(p_item);
  p_item->SetItems(ItemBoxEntries(gradeItems_));
  const PlanItemPick first =
      FirstPlanItem(recipe, gradeItems_, basis_.Recipes, basis_.Entries, basis_.ItemEntry);
  p_item->SetItemIndex(first.Entry);
  ShowItemFigures(first.Item);
}

void TPlan::ShowChosenItem() {
  ShowItemFigures(CatalogueItemAt(gradeItems_, p_item->ItemIndex()));
}

// Quietly: whoever shows them works the plan out once afterwards.
void TPlan::ShowItemFigures(const CrystallisedItem& item) {
  const QSignalBlocker quietCrystals(p_item_crystals);
  const QSignalBlocker quietPrice(p_item_price);
  p_item_crystals->SetValue(item.CrystalsPerItem);
  p_item_price->SetValue(item.Price);
}

// What keeps each entry from being a number, in the order of the window; a target from the stock
// has no count to read.
QStringList TPlan::EntryProblems() const {
  QStringList problems;
  for (const PlanNumberField* field :
       {p_count, p_crystals, p_ore, p_ropes, p_units, p_item_crystals, p_item_price}) {
    if (!field->isEnabled()) continue;
    const QString problem = field->Problem();
    if (!problem.isEmpty()) problems << problem;
  }
  return problems;
}

// The selling price of the recipe shown, as the price field would show it, so that the plan's
// sale is the report's: of a recipe other than the main window's it is read from where it is
// stored, which may fail.
std::int64_t TPlan::SellingPrice() const {
  if (p_recipe->ItemIndex() == basis_.Entries.RecipeIndex) return basis_.Entries.ProductPrice;
  return basis_.Prices.ElementOf(Recipe()).UsedPrice();
}

// The entries as the plan opens on the recipe shown, with the item shown.
PlanEntries TPlan::EntriesAtBasis(std::int64_t sellingPrice) const {
  CrystallisedItem item = CatalogueItemAt(gradeItems_, p_item->ItemIndex());
  item.CrystalsPerItem = p_item_crystals->Value().value_or(0);
  item.Price = p_item_price->Value().value_or(0);
  return PlanEntriesAt(Recipe(), basis_.Entries, sellingPrice, item, p_fee->Value());
}

// The entries at this moment, every field a number.
PlanEntries TPlan::GatheredEntries() const {
  const auto number = [](const PlanNumberField* field) { return field->Value().value_or(0); };
  PlanEntries entries = EntriesAtBasis(SellingPrice());
  const PlanGoalChoice& goal = ChoiceAt(kPlanGoals, p_goal->ItemIndex());
  const PackType pack = goal.Kind == PlanGoalKind::Count
                            ? goal.Pack
                            : ChoiceAt(kPlanTargetPacks, p_pack->ItemIndex());
  entries.Target = {pack, number(p_count)};
  entries.Stock = {number(p_crystals), number(p_ore), number(p_ropes), number(p_units)};
  entries.Source = ChoiceAt(kCrystalSources, p_source->ItemIndex()).Source;
  return entries;
}

// In the plan's place: what is wrong with the entries, or why no plan can be made; the entries
// stay as typed.
void TPlan::Recompute() {
  QStringList lines = EntryProblems();
  summary_.clear();
  entryProblem_ = !lines.isEmpty();
  if (lines.isEmpty()) {
    try {
      const TRecipe& recipe = Recipe();
      const PlanEntries entries = GatheredEntries();
      const char separator = UserDecimalSeparator();
      const PlanGoalKind kind = ChoiceAt(kPlanGoals, p_goal->ItemIndex()).Kind;
      if (kind == PlanGoalKind::Count) {
        const PurchasePlan plan = ComputePurchasePlan(recipe, entries);
        for (const std::string& line : PurchasePlanLines(recipe, entries, plan, separator)) {
          lines << ToQt(line);
        }
        summary_ = ToQt(PurchasePlanSummary(plan, separator));
      } else {
        const BudgetPlan found = kind == PlanGoalKind::Budget
                                     ? ComputeBudgetPlan(recipe, entries, entries.Target.Count)
                                     : ComputeStockPlan(recipe, entries);
        for (const std::string& line : BudgetPlanLines(recipe, found, separator)) {
          lines << ToQt(line);
        }
        if (found.Outcome == BudgetPlanOutcome::Planned) {
          // The head line ends a sentence before the total, whether or not it ends with a sum.
          QString head = lines.value(0);
          if (!head.endsWith(QLatin1Char('.'))) head += QLatin1Char('.');
          summary_ = head + QLatin1Char(' ') + ToQt(PurchasePlanSummary(found.Plan, separator));
        }
      }
    } catch (const Failure& failure) {
      lines = QStringList{ToQt(failure.what())};
    }
  }
  ShowLines(lines);
}

// The plan follows every keystroke; what it came to is told once the typing pauses, so that a
// screen reader speaks the total of 5000, not of 5, 50 and 500 on the way (nor that a sum of 1,
// 13 and 130 buys nothing). Text that is no number is told at once, and only when it is not
// what the status line says already.
void TPlan::RecomputeAndTell() {
  Recompute();
  if (!entryProblem_) {
    tellTotal_->start();
    return;
  }
  const QString problem = Lines().value(0);
  if (p_status->text() == problem) {
    tellTotal_->stop();
  } else {
    Tell(problem);
  }
}

void TPlan::Tell(const QString& message) {
  tellTotal_->stop();
  p_status->Announce(message);
}

// One item per line, so that a screen reader reads the plan line by line. The lines change in
// place: the list is not built anew at each keystroke, and its current line stays.
void TPlan::ShowLines(const QStringList& lines) {
  const int count = static_cast<int>(lines.size());
  while (p_lines->count() > count) delete p_lines->takeItem(p_lines->count() - 1);
  for (int row = 0; row < count; ++row) {
    const QString& line = lines[row];
    if (row == p_lines->count()) {
      p_lines->addItem(line);
    } else if (p_lines->item(row)->text() != line) {
      p_lines->item(row)->setText(line);
    }
  }
  if (p_lines->currentRow() < 0) p_lines->setCurrentRow(0);
}

QStringList TPlan::Lines() const {
  QStringList lines;
  for (int row = 0; row < p_lines->count(); ++row) lines << p_lines->item(row)->text();
  return lines;
}

// Only a plan is copied: with none shown the clipboard keeps what it holds.
void TPlan::CopyLines() {
  if (summary_.isEmpty()) {
    Tell(UiText("Нечего копировать: план не составлен."));
    return;
  }
  QGuiApplication::clipboard()->setText(Lines().join(QLatin1Char('\n')));
  Tell(UiText("План скопирован."));
}

}  // namespace tessaly
