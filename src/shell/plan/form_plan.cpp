#include "shell/plan/form_plan.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/budget_plan.h"
#include "calc/entry_codes.h"
#include "data/catalogue.h"
#include "shell/common/accessible_label.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/fee_row.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/plan/current_line_focus.h"
#include "shell/plan/plan_choices.h"
#include "shell/plan/plan_number_field.h"

namespace tessaly {
namespace {

// The first target: a thousand units, or one pack of the main window's packing.
constexpr std::int32_t kFirstUnits = 1000;
constexpr std::int32_t kFirstPacks = 1;
// A pause in typing this long ends it: the total is told then, once.
constexpr int kTypingPauseMs = 600;

// A field in a grid row under its label, named for a screen reader by its group and label.
PlanNumberField* AddField(QGridLayout& grid, const QString& group, const char* label,
                          const char* name, std::int64_t maximum, QLabel** captionOut = nullptr) {
  auto* parent = grid.parentWidget();
  auto* field = Named(new PlanNumberField(maximum, parent), name);
  auto* caption = new QLabel(UiText(label), parent);
  caption->setBuddy(field);
  field->setAccessibleName(group.isEmpty() ? AccessibleLabel(caption->text())
                                           : AccessibleLabel(group, caption->text()));
  const int row = grid.rowCount();
  grid.addWidget(caption, row, 0);
  grid.addWidget(field, row, 1);
  if (captionOut != nullptr) *captionOut = caption;
  return field;
}

int GoalEntryOf(PlanGoalKind kind, PackType pack) {
  for (std::size_t entry = 0; entry < kPlanGoals.size(); ++entry) {
    const PlanGoalChoice& goal = kPlanGoals[entry];
    if (goal.Kind == kind && (kind != PlanGoalKind::Count || goal.Pack == pack)) {
      return static_cast<int>(entry);
    }
  }
  return 0;
}

}  // namespace

TPlan::TPlan(const WindowBasis& basis, int recipe, QWidget* parent,
             std::optional<std::int64_t> budget)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      basis_(basis) {
  setObjectName(QStringLiteral("Plan"));
  setWindowTitle(UiText("План закупки"));
  setAccessibleName(windowTitle());

  BuildLayout();
  ShowFirstEntries(recipe, budget);
  Recompute();
  BuildTellTimer();

  ConnectEntries();
  SetTabOrder();
  MakeMarkedSourceTheTabStop();
  KeepCopyKeysForThePlan();
  RestoreSize();
  // The recipe comes first, and its list leaves Ctrl+C to the plan.
  p_recipe->setFocus();
}

TPlan::~TPlan() = default;

void TPlan::BuildLayout() {
  auto* entries = new QVBoxLayout;
  entries->addWidget(BuildTargetBox());
  entries->addWidget(BuildStockBox());
  entries->addWidget(BuildSourceBox());
  entries->addStretch(1);

  p_lines = Named(new QListWidget(this), "p_lines");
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
  body->addLayout(planColumn, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(BuildButtons());
}

void TPlan::ShowFirstEntries(int recipe, std::optional<std::int64_t> budget) {
  std::vector<std::string> names;
  for (const TRecipe& each : basis_.Recipes) names.push_back(RecipeEntry(each));
  p_recipe->SetItems(names);
  p_recipe->SetItemIndex(recipe);
  ShowStockOfRecipe();
  ShowItemsOfRecipe();
  const PackType pack = basis_.Entries.Pack;
  p_pack->SetItemIndex(EntryOf(kPlanTargetPacks, pack));
  if (budget) {
    p_goal->SetItemIndex(GoalEntryOf(PlanGoalKind::Budget, pack));
    p_count->SetValue(*budget);
  } else {
    p_goal->SetItemIndex(GoalEntryOf(PlanGoalKind::Count, pack));
    p_count->SetValue(pack == PackType::None ? kFirstUnits : kFirstPacks);
  }
  ShowGoal();
  p_source->SetItemIndex(
      EntryOf(kCrystalSources, &CrystalSourceChoice::Source, kFirstCrystalSource));
  p_fee->Follow(basis_.Fee);
}

void TPlan::BuildTellTimer() {
  tellTotal_ = Named(new QTimer(this), "p_tell");
  tellTotal_->setSingleShot(true);
  tellTotal_->setInterval(kTypingPauseMs);
  connect(tellTotal_, &QTimer::timeout, this, [this] {
    RunGuarded([this] { Tell(summary_.isEmpty() ? Lines().value(0) : summary_); });
  });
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

  p_count = Named(new PlanNumberField(kPlanTargetMaximum, box), "p_count");
  // Room for a sum of a dozen digits, as a budget of millions of thousands has.
  p_count->setMinimumWidth(
      p_count->fontMetrics().horizontalAdvance(QStringLiteral("0").repeated(14)));
  auto* countLabel = new QLabel(UiText("&Цель:"), box);
  countLabel->setBuddy(p_count);
  p_goal = Named(new DropDownList(box), "p_goal");
  std::vector<std::string> goals;
  for (const PlanGoalChoice& goal : kPlanGoals) {
    goals.push_back(goal.Text != nullptr ? Utf8ToCp1251(goal.Text) : std::string());
  }
  p_goal->SetItems(goals);
  ShowGoalWords();
  p_goal->setAccessibleName(UiText("Цель в штуках, упаковках, на сумму или из запаса"));
  grid->addWidget(countLabel, 1, 0);
  grid->addWidget(p_count, 1, 1);
  grid->addWidget(p_goal, 1, 2);

  p_pack = Named(new DropDownList(box), "p_pack");
  auto* packLabel = new QLabel(UiText("&Упаковка:"), box);
  packLabel->setBuddy(p_pack);
  p_pack->setAccessibleName(UiText("Упаковка цели на сумму или из запаса"));
  std::vector<std::string> packs;
  for (PackType each : kPlanTargetPacks) {
    packs.push_back(each == PackType::None
                        ? "без упаковки"_cp1251
                        : "по "_cp1251 + IntToStr(PackSize(each)) + " шт."_cp1251);
  }
  p_pack->SetItems(packs);
  grid->addWidget(packLabel, 2, 0);
  grid->addWidget(p_pack, 2, 1, 1, 2);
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
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(b_copy, &QPushButton::clicked, this, [this] { RunGuarded([this] { CopyLines(); }); });
  connect(b_close, &QPushButton::clicked, this, [this] { reject(); });
  row->addWidget(b_copy);
  row->addStretch(1);
  row->addWidget(b_close);
  return bar;
}

// Direct connections: the plan follows each change at once, and a failure of the handler is
// carried back to the control that announced it.
void TPlan::ConnectEntries() {
  const auto on = [this](auto* control, auto signal, auto handler) {
    connect(control, signal, this, Carried(handler), Qt::DirectConnection);
  };
  const auto recompute = [this] { RecomputeAndTell(); };
  // Any pick, even of an entry that reads as the one shown, is the plan of what it names; Qt
  // emits the index, so these are entries from Qt.
  connect(p_recipe, &QComboBox::currentIndexChanged, this, [this] {
    RunGuarded([this] {
      ShowStockOfRecipe();
      ShowItemsOfRecipe();
      RecomputeAndTell();
    });
  });
  connect(p_item, &QComboBox::currentIndexChanged, this, [this] {
    RunGuarded([this] {
      ShowChosenItem();
      RecomputeAndTell();
    });
  });
  on(p_goal, &DropDownList::changed, [this] {
    ShowGoal();
    RecomputeAndTell();
  });
  on(p_pack, &DropDownList::changed, recompute);
  on(p_source, &RadioGroup::optionClicked, [this] {
    MakeMarkedSourceTheTabStop();
    RecomputeAndTell();
  });
  on(p_count, &PlanNumberField::changed, [this] {
    ShowGoalWords();
    RecomputeAndTell();
  });
  for (PlanNumberField* field : {p_crystals, p_ore, p_ropes, p_units}) {
    on(field, &PlanNumberField::changed, [this] {
      KeepStockOfRecipe();
      RecomputeAndTell();
    });
  }
  for (PlanNumberField* field : {p_item_crystals, p_item_price}) {
    on(field, &PlanNumberField::changed, recompute);
  }
  connect(p_fee, &FeeField::changed, this, [this] { RunGuarded([this] { RecomputeAndTell(); }); });
}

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
  for (QWidget* next : order) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// Options not marked are left out of the Tab order, as in any group of options: Tab lands on the
// marked one and the arrows move the mark.
void TPlan::MakeMarkedSourceTheTabStop() {
  for (int option = 0; option < p_source->Count(); ++option) {
    const bool marked = option == p_source->ItemIndex();
    p_source->Option(option)->setFocusPolicy(marked ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TPlan::KeepCopyKeysForThePlan() {
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] { RunGuarded([this] { CopyLines(); }); });
  for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);
  p_lines->installEventFilter(this);
}

// A line edit claims Ctrl+C for itself before any shortcut sees it; with nothing selected it has
// nothing to copy, and the window's shortcut takes the keys. With text selected (the focus selects
// a field's whole number) it copies that, and the status line says what, as the plan's copy does.
bool TPlan::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  const auto isCopy = [event] {
    return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
  };
  if (field != nullptr && event->type() == QEvent::ShortcutOverride && !field->hasSelectedText() &&
      isCopy()) {
    event->ignore();
    return true;
  }
  if (field != nullptr && event->type() == QEvent::KeyPress && field->hasSelectedText() &&
      isCopy()) {
    RunGuarded([this, field] {
      field->copy();
      Tell(UiText("Скопировано из поля: ") + field->selectedText());
    });
    return true;
  }
  if (watched == p_lines && event->type() == QEvent::FocusIn) {
    // After the focus has landed: Qt tells the list, not its current line.
    QTimer::singleShot(0, p_lines, [this] { AnnounceCurrentLine(*p_lines); });
  }
  return QDialog::eventFilter(watched, event);
}

void TPlan::done(int result) {
  RunGuarded([this] { SaveSize(); });
  QDialog::done(result);
}

}  // namespace tessaly
