// The plan's controls: their kind, names, texts, limits, places in the grid and keyboard order.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/budget_plan.h"
#include "calc/entry_codes.h"
#include "shell/common/accessible_label.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/fee_row.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/plan/form_plan.h"
#include "shell/plan/plan_choices.h"
#include "shell/plan/plan_number_field.h"

namespace tessaly {
namespace {

// A field in a grid row under its label, named for a screen reader by its group and label.
PlanNumberField* AddField(QGridLayout& grid, const QString& group, const char* label,
                          const char* name, std::int64_t maximum, QLabel** captionOut = nullptr) {
  // The grid must already be set on its box: field and label take that box as parent, which then
  // owns and deletes them.
  auto* parent = grid.parentWidget();
  auto* field = Named(new PlanNumberField(maximum, parent), name);
  auto* caption = new QLabel(UiText(label), parent);
  caption->setBuddy(field);
  // Without a group the name is the caption alone. The stock fields are named anew by
  // ShowStockOfRecipe each time it changes their captions, so there this name only holds until
  // then.
  field->setAccessibleName(group.isEmpty() ? AccessibleLabel(caption->text())
                                           : AccessibleLabel(group, caption->text()));
  // An empty grid already counts one row, so the stock fields land in rows 1 to 4 and row 0 stays
  // bare. In the item box p_item fills row 0 first, and the two fields follow in rows 1 and 2.
  const int row = grid.rowCount();
  grid.addWidget(caption, row, 0);
  grid.addWidget(field, row, 1);
  if (captionOut != nullptr) *captionOut = caption;
  return field;
}

// The pack entries start empty: ShowGoalWords words them from the count.
std::vector<std::string> GoalEntries() {
  std::vector<std::string> goals;
  for (const PlanGoalChoice& goal : kPlanGoals) {
    // One entry per row of kPlanGoals, in its order, because ShowGoal and GatheredEntries turn the
    // list's index back into a row. Rows 1 and 2, the packs, have a null text, from which no
    // string may be built, so they get an empty one that holds their place.
    goals.push_back(goal.Text != nullptr ? Utf8ToCp1251(goal.Text) : std::string());
  }
  return goals;
}

// "без упаковки", "по 300 шт.", "по 1000 шт."
std::vector<std::string> PackEntries() {
  std::vector<std::string> packs;
  for (PackType each : kPlanTargetPacks) {
    // The order is that of kPlanTargetPacks: GatheredEntries finds the pack by the index picked
    // here.
    packs.push_back(each == PackType::None
                        ? "без упаковки"_cp1251
                        : "по "_cp1251 + IntToStr(PackSize(each)) + " шт."_cp1251);
  }
  return packs;
}

}  // namespace

// The entry boxes come first, then the lines and the status line, then the buttons. Each builder
// fills the member pointers that the other methods use, so nothing that reads an entry or shows
// lines may run before this has ended.
void TPlan::BuildLayout() {
  auto* entries = new QVBoxLayout;
  entries->addWidget(BuildTargetBox());
  entries->addWidget(BuildStockBox());
  entries->addWidget(BuildSourceBox());
  // Takes up the spare height, so the boxes stay together at the top when the window grows.
  entries->addStretch(1);

  p_lines = Named(new QListWidget(this), "p_lines");
  // The list borrows the window's title as its name, so the title has to be set before the layout
  // is built.
  p_lines->setAccessibleName(windowTitle());
  p_lines->setSelectionMode(QAbstractItemView::SingleSelection);
  p_lines->setWordWrap(false);

  p_status = Named(new StatusLine(this), "p_status");
  p_status->setAccessibleName(UiText("Состояние плана"));
  auto* planColumn = new QVBoxLayout;
  planColumn->addWidget(p_lines, 1);
  planColumn->addWidget(p_status);

  auto* body = new QHBoxLayout;
  body->addLayout(entries);
  // Only the plan's column stretches: extra width goes to the lines, not to the entries.
  body->addLayout(planColumn, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(BuildButtons());
}

QWidget* TPlan::BuildTargetBox() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);

  p_recipe = Named(new DropDownList(box), "p_recipe");
  auto* recipeLabel = new QLabel(UiText("&Рецепт:"), box);
  recipeLabel->setBuddy(p_recipe);
  p_recipe->setAccessibleName(AccessibleLabel(recipeLabel->text()));
  grid->addWidget(recipeLabel, 0, 0);
  grid->addWidget(p_recipe, 0, 1, 1, 2);

  // Starts with the limit of a count. ShowGoal raises it to the limit of a sum when the goal is a
  // budget, and puts it back for the others.
  p_count = Named(new PlanNumberField(kPlanTargetMaximum, box), "p_count");
  // Room for a sum of a dozen digits, as a budget of millions of thousands has.
  p_count->setMinimumWidth(
      p_count->fontMetrics().horizontalAdvance(QStringLiteral("0").repeated(14)));
  auto* countLabel = new QLabel(UiText("&Цель:"), box);
  countLabel->setBuddy(p_count);
  p_goal = Named(new DropDownList(box), "p_goal");
  p_goal->SetItems(GoalEntries());
  // Needs both p_count and the entries of p_goal in place: it reads the first and rewrites texts
  // in the second. A new field holds 0, so the pack entries are first worded for 0.
  ShowGoalWords();
  // The label's buddy is the count field, so the list beside it needs a name of its own.
  p_goal->setAccessibleName(UiText("Цель в штуках, упаковках, на сумму или из запаса"));
  grid->addWidget(countLabel, 1, 0);
  grid->addWidget(p_count, 1, 1);
  grid->addWidget(p_goal, 1, 2);

  p_pack = Named(new DropDownList(box), "p_pack");
  auto* packLabel = new QLabel(UiText("&Упаковка:"), box);
  packLabel->setBuddy(p_pack);
  p_pack->setAccessibleName(UiText("Упаковка цели на сумму или из запаса"));
  p_pack->SetItems(PackEntries());
  grid->addWidget(packLabel, 2, 0);
  grid->addWidget(p_pack, 2, 1, 1, 2);
  // The goal list's column takes the spare width; the count keeps about the width it asks for.
  grid->setColumnStretch(2, 1);
  return box;
}

QWidget* TPlan::BuildStockBox() {
  auto* box = Named(new QGroupBox(UiText("Уже есть"), this), "p_stock");
  box->setAccessibleName(box->title());
  auto* grid = new QGridLayout(box);
  // Named for the recipe shown (ShowStockOfRecipe): "Кристаллов D:".
  p_crystals =
      AddField(*grid, box->title(), "Кристаллов:", "p_crystals", kFieldMaximum, &crystalsLabel_);
  // This caption and its neighbours stand in until ShowStockOfRecipe writes the recipe's own; the
  // label is handed out through the last argument for that.
  p_ore = AddField(*grid, box->title(), "Руды:", "p_ore", kFieldMaximum, &oreLabel_);
  p_ropes = AddField(*grid, box->title(), "Rope of Magic:", "p_ropes", kFieldMaximum, &ropesLabel_);
  p_units = AddField(*grid, box->title(), "Готовых шт.:", "p_units", kFieldMaximum, &unitsLabel_);
  return box;
}

QWidget* TPlan::BuildSourceBox() {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  std::vector<std::string> sources;
  for (const CrystalSourceChoice& each : kCrystalSources)
    sources.push_back(Utf8ToCp1251(each.Text));
  // The options follow kCrystalSources row by row, so option 1 is "кристаллизовать" and its index
  // is enough for GatheredEntries to find the source.
  p_source = Named(new RadioGroup("Кристаллы"_cp1251, sources, box), "p_source");
  p_source->setAccessibleName(UiText("Откуда кристаллы"));
  for (int option = 0; option < p_source->Count(); ++option) {
    p_source->Option(option)->setObjectName(
        QString::fromLatin1(ChoiceAt(kCrystalSources, option).ObjectName));
  }
  column->addWidget(p_source);

  auto* itemBox = Named(new QGroupBox(UiText("Предмет для кристаллизации"), box), "p_item_box");
  itemBox->setAccessibleName(itemBox->title());
  auto* grid = new QGridLayout(itemBox);
  p_item = Named(new DropDownList(itemBox), "p_item");
  p_item->setAccessibleName(itemBox->title());
  grid->addWidget(p_item, 0, 0, 1, 2);
  // No group is passed, so a screen reader hears only the caption here, not the long title of the
  // box before it.
  p_item_crystals =
      AddField(*grid, QString(), "Кристаллов с предмета:", "p_item_crystals", kFieldMaximum);
  p_item_price =
      AddField(*grid, QString(), "Цена предмета, к.:", "p_item_price", kItemPriceMaximum);
  column->addWidget(itemBox);

  auto* feeRow = new FeeRow("p_fee", box);
  p_fee = feeRow->Field();
  // What the field refuses is said on the status line, built after the entries.
  connect(feeRow, &FeeRow::refused, this, [this](const QString& sentence) { Tell(sentence); });
  column->addWidget(feeRow);
  return box;
}

QWidget* TPlan::BuildButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  b_copy = Named(new QPushButton(UiText("Копировать"), bar), "b_copy");
  b_copy->setToolTip(UiText("Скопировать план как текст (Ctrl+C)"));
  b_close = Named(new QPushButton(UiText("Закрыть"), bar), "b_close");
  // Enter in a field would close the window through a default button; none takes it.
  for (QPushButton* button : {b_copy, b_close}) {
    // A push button in a dialog is auto-default unless told otherwise, so clearing the default
    // flag alone would not be enough.
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(b_copy, &QPushButton::clicked, this, [this] { RunGuarded([this] { CopyLines(); }); });
  // Closing goes through reject(), which ends in done(), the same way out as Esc.
  connect(b_close, &QPushButton::clicked, this, [this] { reject(); });
  row->addWidget(b_copy);
  row->addStretch(1);
  row->addWidget(b_close);
  return bar;
}

// Call it once all the boxes, the list and the buttons exist, since it dereferences p_source and
// links every pointer below.
void TPlan::SetTabOrder() {
  QWidget* previous = p_recipe;
  QWidget* const order[] = {p_count,
                            p_goal,
                            p_pack,
                            p_crystals,
                            p_ore,
                            p_ropes,
                            p_units,
                            p_source->Option(0),
                            p_source->Option(1),
                            p_source->Option(2),
                            p_item,
                            p_item_crystals,
                            p_item_price,
                            p_fee,
                            p_lines,
                            b_copy,
                            b_close};
  // Each call places one widget right after another, so the chain must be linked pair by pair from
  // p_recipe on: p_recipe to p_count, p_count to p_goal, and so on to b_close. A control added to
  // the window belongs in the array at the place where it is seen.
  for (QWidget* next : order) {
    setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace tessaly
