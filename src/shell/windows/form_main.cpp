#include "shell/windows/form_main.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QPushButton>
#include <QScopedValueRollback>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "base/failure.h"
#include "data/catalogue.h"
#include "data/startup_messages.h"
#include "history/history_messages.h"
#include "io/atomic_file.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/message_boxes.h"
#include "shell/common/qt_guard.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/windows/form_output.h"

namespace tessaly {
namespace {

const std::string kConfigFile = "config.xml";
const std::string kRecipesFile = "recipes.xml";
const std::string kItemsFile = "items.xml";
const std::string kHistoryFile = "history.sqlite";

// The three files must be regular files of the working directory before any of them is read.
void RequireDataFiles() {
  // The loop ends at the first missing name, so with both catalogues absent only recipes.xml is
  // reported.
  for (const std::string& name : {kConfigFile, kRecipesFile, kItemsFile}) {
    // With an error code the call returns false instead of throwing, so a path that cannot be
    // examined counts as missing too.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(name, ignored))
      throw FatalError(MissingFileMessage(name));
  }
}

// A report's lines, to hold against the shown ones.
struct ReportLines final : ReportSink {
  void Clear() override { lines.clear(); }
  void AddResultLine(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

}  // namespace

TMain::TMain()
    : QWidget(nullptr),
      marketFee_(new MarketFeeSetting(this)),
      recorder_([] { return QDateTime::currentSecsSinceEpoch(); },
                [this](const std::string& notice) { TellHistory(notice); }) {
  settings_.Follow(*this);
  BuildLayout();
  ConnectHandlers();
  AddOverviewEntry();
  AddPlanEntry();
  AddHistoryEntry();
}

TMain::~TMain() {
  settings_.Unfollow(*this);
}

void TMain::ConnectHandlers() {
  // Direct connections: each handler runs inside the change that announced it, in order, as
  // the window's own handlers always do; its failure is carried back to the control.
  const auto on = [this](auto* control, auto signal, auto handler) {
    connect(control, signal, this, Carried(handler), Qt::DirectConnection);
  };
  on(rtl, &DropDownList::changed, [this] { rtlChange(); });
  on(s1p, &NumericField::changed, [this] { s1pChange(); });
  connect(s1p, &QLineEdit::editingFinished, this,
          [this] { RunGuarded([this] { settings_.Prices().EndTyping(); }); });
  on(t2_i, &DropDownList::changed, [this] { t2_iChange(); });
  on(ctg, &RadioGroup::optionClicked, [this] { ctgClick(); });
  on(ptg, &RadioGroup::optionClicked, [this] { ctgClick(); });
  connect(b_calc, &QPushButton::clicked, this, [this] { RunGuarded([this] { b_calcClick(); }); });
  connect(b_quit, &QPushButton::clicked, this, [this] { RunGuarded([this] { b_quitClick(); }); });

  // What the user changes in a settings box is saved at close even when the loading never
  // reached that box.
  const auto note = [this](Setting setting) {
    return [this, setting] { settings_.NoteChanged(setting); };
  };
  on(t1_m, &DropDownList::userPicked, note(Setting::MaterialType));
  on(ctg, &RadioGroup::userMarked, note(Setting::CraftType));
  on(ptg, &RadioGroup::userMarked, note(Setting::PackType));
  for (Setting setting :
       {Setting::MaterialCount, Setting::SoulOre, Setting::SpiritOre, Setting::Travel}) {
    on(BoxOf(setting).field, &NumericField::userValueEntered, note(setting));
  }
  for (std::size_t grade = 0; grade < kGradeCount; ++grade) {
    on(crystalPrices[grade], &NumericField::userValueEntered, note(CrystalSetting(grade)));
    on(ropePrices[grade], &NumericField::userValueEntered, note(RopeSetting(grade)));
  }
}

bool TMain::FormCreate() {
  bool fatal = false;
  RunGuarded([this, &fatal] {
    try {
      Load();
    } catch (const FatalError& error) {
      fatal = true;
      ShowFatalError(error.what());
    }
  });
  if (fatal) return false;
  heldNotice_.emplace();
  RunGuarded([this] { OpenHistory(); });
  const std::string historyNotice = *std::exchange(heldNotice_, std::nullopt);
  RunGuarded([this, &historyNotice] { TellStart(historyNotice); });
  return true;
}

void TMain::TellStart(const std::string& historyNotice) {
  try {
    CheckReplaceable(kConfigFile);
  } catch (const Failure& failure) {
    // Where config.xml cannot be saved, the history is told in the same box: the one reason
    // stops both, and a second box would only repeat it.
    const PriceHistory* history = recorder_.HistoryToRead();
    const std::string historyThisRun = history == nullptr    ? NoHistoryThisRun()
                                       : history->Writable() ? std::string()
                                                             : ReadOnlyHistoryThisRun();
    ShowSettingsCannotBeSaved(failure.what(), SettingsNotKeptMessage(historyThisRun));
    if (!historyThisRun.empty()) return;
  }
  if (!historyNotice.empty()) ShowHistoryNotice(historyNotice);
}

void TMain::TellHistory(const std::string& notice) {
  if (heldNotice_) {
    *heldNotice_ = notice;
  } else {
    ShowHistoryNotice(notice);
  }
}

void TMain::Load() {
  RequireDataFiles();
  settings_.Load(kConfigFile, *this);
  LoadRecipes(recipesXml_, kRecipesFile, Recipes,
              [this](const std::string& entry) { rtl->AddItem(entry); });
  LoadItems(itemsXml_, kItemsFile, Items);
  // Both catalogues must be complete by now: a recipe chosen in rtl runs rtlChange, which reads
  // Recipes and Items. The window keeps pointers into both vectors afterwards, so neither may grow
  // later.
  settings_.RestoreChoices(*this);
  // Called outright, so that the visible panel fits the craft type even if restoring it sent no
  // click.
  ctgClick();
}

// The switch names every setting and has no default, so that a new setting is a compile-time
// warning here instead of a box missing at run time.
TMain::SettingBox TMain::BoxOf(Setting setting) const {
  switch (setting) {
    case Setting::Recipe:
      return {.list = rtl};
    case Setting::MaterialType:
      return {.list = t1_m};
    case Setting::CraftType:
      return {.options = ctg};
    case Setting::PackType:
      return {.options = ptg};
    case Setting::MaterialCount:
      return {.field = t1_c};
    case Setting::SoulOre:
      return {.field = o1p};
    case Setting::SpiritOre:
      return {.field = o2p};
    case Setting::Travel:
      return {.field = t1p};
    case Setting::CrystalD:
    case Setting::CrystalC:
    case Setting::CrystalB:
    case Setting::CrystalA:
    case Setting::CrystalS:
      return {.field = crystalPrices[GradeOf(setting)]};
    case Setting::RopeD:
    case Setting::RopeC:
    case Setting::RopeB:
    case Setting::RopeA:
    case Setting::RopeS:
      return {.field = ropePrices[GradeOf(setting)]};
  }
  // Returning an empty box instead would make SettingValue go through a null field.
  throw std::logic_error("a setting without a box");
}

void TMain::SetSetting(Setting setting, std::int32_t value) {
  const SettingBox box = BoxOf(setting);
  if (box.list != nullptr) box.list->SetItemIndex(value);
  if (box.options != nullptr) box.options->SetItemIndex(value);
  if (box.field != nullptr) box.field->SetValue(value);
}

std::int32_t TMain::SettingValue(Setting setting) const {
  const SettingBox box = BoxOf(setting);
  if (box.list != nullptr) return box.list->ItemIndex();
  if (box.options != nullptr) return box.options->ItemIndex();
  // With the list and the options ruled out, the field is the pointer that is set.
  return box.field->Value();
}

// The close request of b_quit, the title bar and Alt+F4 alike. A save that fails is the user's to
// answer: the save again, the end without it, or the window kept open with everything as it
// was, so that a later close tries again.
void TMain::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunGuarded([this, event] {
    for (;;) {
      try {
        FormClose();
        return event->accept();
      } catch (const std::exception& failure) {
        const FailedSaveAnswer answer = AskAfterFailedSave(DefaultErrorText(failure));
        if (answer == FailedSaveAnswer::CloseWithoutSaving) return event->accept();
        if (answer == FailedSaveAnswer::Stay) return;
      }
    }
  });
}

void TMain::FormClose() {
  settings_.Save(kConfigFile, *this);
}

void TMain::OpenHistory() {
  recorder_.Open(kHistoryFile, settings_, Recipes);
}

void TMain::ctgClick() {
  if (CraftTypeAt(ctg->ItemIndex()) == CraftType::FromMaterial) {
    t1g->show();
    t2g->hide();
    return;
  }
  // Repeats the height given in BuildPanels, so a new position for the panel has to be changed in
  // both places.
  t2g->move(t2g->x(), 255);
  t1g->hide();
  t2g->show();
}

void TMain::rtlChange() {
  const int index = rtl->ItemIndex();
  settings_.StoreRecipeIndex(index);
  CurrentRecipe = &RecipeAt(Recipes, index);
  s1p->SetValue(settings_.Prices().ElementOf(*CurrentRecipe).UsedPrice());
  t1_m->SetItemText(1, OreTitle(*CurrentRecipe));
  FillGradeItems();
}

void TMain::s1pChange() {
  const int index = rtl->ItemIndex();
  if (index < 0) return;
  CurrentRecipe = &RecipeAt(Recipes, index);
  if (showingStoredPrice_) return;
  ProductPrices& prices = settings_.Prices();
  prices.StoreTyped(prices.ElementOf(*CurrentRecipe), s1p->Value());
}

// The price is stored already, so the field's change event stores nothing.
void TMain::PricesStored(const PriceStep& step) {
  if (step.Typed) return;  // typed into s1p itself
  const int chosen = rtl->ItemIndex();
  if (chosen < 0) return;
  const std::string shown = ProductPricePath(RecipeAt(Recipes, chosen));
  for (const PriceValue& price : step.Prices) {
    if (price.Key != shown) continue;
    const QScopedValueRollback<bool> stored(showingStoredPrice_, true);
    s1p->SetValue(price.Value);
  }
}

// Needs CurrentRecipe to be set, as rtlChange does just before.
void TMain::FillGradeItems() {
  GradeItems = GradeItemsOf(Items, CurrentRecipe->Grade);
  t2_i->SetItems(ItemBoxEntries(GradeItems));
  t2_i->SetItemIndex(0);
  // Entry 0 may have been selected already, for another grade's item, so the figures are refreshed
  // without waiting for a change signal. A second run only sets the same figures again.
  t2_iChange();
}

// The reset comes first because the last entry stands for an item the catalogue lacks. With three
// items of the grade, entries 0 to 2 take their figures from the catalogue, while entry 3 stops at
// the range check with price 0, count 1 and crystals 0. A count typed earlier goes back to 1 with
// each change of item.
void TMain::t2_iChange() {
  t2_p->SetValue(0);
  t2_c->SetValue(1);
  t2_c2->SetValue(0);
  const int index = t2_i->ItemIndex();
  if (index < 0 || index >= static_cast<int>(GradeItems.size())) return;
  CurrentItem = GradeItems[index];
  t2_p->SetValue(CurrentItem->Price);
  t2_c2->SetValue(CurrentItem->Crystals);
}

// Reads both panels, the hidden one included; Craft tells which of them is on view.
CalcEntries TMain::GatheredEntries() const {
  CalcEntries entries;
  entries.RecipeIndex = rtl->ItemIndex();
  entries.Craft = CraftTypeAt(ctg->ItemIndex());
  entries.Pack = PackTypeAt(ptg->ItemIndex());
  entries.Material = MaterialAt(t1_m->ItemIndex());
  entries.MaterialCount = t1_c->Value();
  entries.ItemCount = t2_c->Value();
  entries.ItemCrystals = t2_c2->Value();
  entries.ItemPrice = t2_p->Value();
  entries.SoulOrePrice = o1p->Value();
  entries.SpiritOrePrice = o2p->Value();
  for (std::size_t grade = 0; grade < kGradeCount; ++grade) {
    entries.CrystalPrices[grade] = crystalPrices[grade]->Value();
    entries.RopePrices[grade] = ropePrices[grade]->Value();
  }
  entries.ProductPrice = s1p->Value();
  entries.TravelCost = t1p->Value();
  return entries;
}

void TMain::b_calcClick() {
  const CalcEntries entries = GatheredEntries();
  if (!EntriesComplete(entries)) {
    ShowWarning(IncompleteEntriesWarning());
    return;
  }
  CurrentRecipe = &RecipeAt(Recipes, entries.RecipeIndex);
  // SetOutput must have been called before the first calculation, since output_ is used without a
  // check. The report is complete before the window opens.
  BuildReport(*CurrentRecipe, entries, UserDecimalSeparator(), *output_);
  output_->ShowModally();
}

// The fields follow every price stored while the report is open, so the report worked out from
// them again, as Расчет would, is the one in force; it replaces the shown one where they differ.
void TMain::WorkReportOutAgain() {
  const CalcEntries entries = GatheredEntries();
  if (!EntriesComplete(entries)) return;
  const TRecipe& recipe = RecipeAt(Recipes, entries.RecipeIndex);
  ReportLines again;
  BuildReport(recipe, entries, UserDecimalSeparator(), again);
  if (again.lines == output_->Lines()) return;
  CurrentRecipe = &recipe;
  BuildReport(recipe, entries, UserDecimalSeparator(), *output_);
  output_->TellWorkedOutAgain();
}

void TMain::b_quitClick() {
  // Saves nothing itself: close() leads to closeEvent, which does.
  close();
}

}  // namespace tessaly
