#include "shell/plan/form_plan.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include "calc/entry_codes.h"
#include "calc/purchase_plan.h"
#include "data/catalogue.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/radio_group.h"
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

void TPlan::ShowFirstEntries(int recipe, std::optional<std::int64_t> budget) {
  std::vector<std::string> names;
  for (const TRecipe& each : basis_.Recipes) names.push_back(RecipeEntry(each));
  p_recipe->SetItems(names);
  p_recipe->SetItemIndex(recipe);
  ShowStockOfRecipe();
  ShowItemsOfRecipe();
  // The entries the overview's budget figures are worked out from, so that the plan opened from
  // a row makes them. Only the packing and the source are read here: the sale is read with each
  // plan, where a price that is no number fails that plan alone.
  const PlanEntries first = EntriesAtBasis(0);
  const PackType pack = first.Target.Pack;
  p_pack->SetItemIndex(EntryOf(kPlanTargetPacks, pack));
  if (budget) {
    p_goal->SetItemIndex(GoalEntryOf(PlanGoalKind::Budget, pack));
    p_count->SetValue(*budget);
  } else {
    p_goal->SetItemIndex(GoalEntryOf(PlanGoalKind::Count, pack));
    p_count->SetValue(pack == PackType::None ? kFirstUnits : kFirstPacks);
  }
  ShowGoal();
  p_source->SetItemIndex(EntryOf(kCrystalSources, &CrystalSourceChoice::Source, first.Source));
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
  // Guarded on its own, so that a failure to save the size does not keep the dialog from closing.
  // The size is saved before QDialog::done hides the window.
  RunGuarded([this] { SaveSize(); });
  QDialog::done(result);
}

}  // namespace tessaly
