/*
 * Loads the three XML files into the main window, keeps dependent boxes in step with the user's
 * choices, and turns the entries into a report. The constructor connects the handlers before
 * FormCreate runs Load, so values set while loading can already trigger them. A recipe change
 * refills the product price and the grade's item list, and the chosen item then refills its own
 * fields. SetSetting and SettingValue give access to a box by its Setting, and settings_ receives
 * the window itself for loading and saving.
 */
#include "shell/form_main.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <filesystem>

#include "base/failure.h"
#include "data/startup_messages.h"
#include "shell/decimal_separator.h"
#include "shell/drop_down_list.h"
#include "shell/form_output.h"
#include "shell/message_boxes.h"
#include "shell/numeric_field.h"
#include "shell/qt_guard.h"
#include "shell/radio_group.h"

namespace tessaly {
namespace {

const std::string kConfigFile = "config.xml";
const std::string kRecipesFile = "recipes.xml";
const std::string kItemsFile = "items.xml";

// The three files must be regular files of the working directory before any of them is read.
void RequireDataFiles() {
  for (const std::string& name : {kConfigFile, kRecipesFile, kItemsFile}) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing, as does a directory of that name.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(name, ignored))
      throw FatalError(MissingFileMessage(name));
  }
}

// Both arrays run from D to S in step with crystalPrices, ropePrices and the cases of FieldOf:
// index 0 is D, 4 is S. Reordering one alone would note a change under the wrong setting.
constexpr Setting kCrystalSettings[] = {Setting::CrystalD, Setting::CrystalC, Setting::CrystalB,
                                        Setting::CrystalA, Setting::CrystalS};
constexpr Setting kRopeSettings[] = {Setting::RopeD, Setting::RopeC, Setting::RopeB, Setting::RopeA,
                                     Setting::RopeS};

}  // namespace

TMain::TMain() : QWidget(nullptr) {
  BuildLayout();
  ConnectHandlers();
  AddOverviewShortcut();
}

TMain::~TMain() = default;

void TMain::ConnectHandlers() {
  rtl->SetChangeHandler([this] { rtlChange(); });
  s1p->SetChangeHandler([this] { s1pChange(); });
  t2_i->SetChangeHandler([this] { t2_iChange(); });
  ctg->SetClickHandler([this] { ctgClick(); });
  ptg->SetClickHandler([this] { ctgClick(); });
  connect(b_calc, &QPushButton::clicked, this, [this] { RunGuarded([this] { b_calcClick(); }); });
  connect(b_quit, &QPushButton::clicked, this, [this] { RunGuarded([this] { b_quitClick(); }); });

  // What the user changes in a settings box is saved at close even when the loading never
  // reached that box.
  const auto note = [this](Setting setting) {
    // The setting is captured by value, because the handler outlives both this call and the loop
    // variables passed to it.
    return [this, setting] { settings_.NoteChanged(setting); };
  };
  t1_m->SetUserChangeHandler(note(Setting::MaterialType));
  ctg->SetUserChangeHandler(note(Setting::CraftType));
  ptg->SetUserChangeHandler(note(Setting::PackType));
  for (Setting setting :
       {Setting::MaterialCount, Setting::SoulOre, Setting::SpiritOre, Setting::Travel}) {
    FieldOf(setting)->SetUserValueHandler(note(setting));
  }
  for (int k = 0; k < 5; ++k) {
    crystalPrices[k]->SetUserValueHandler(note(kCrystalSettings[k]));
    ropePrices[k]->SetUserValueHandler(note(kRopeSettings[k]));
  }
}

// Only a FatalError gives false. After another exception that RunGuarded contains the result is
// still true, with loading stopped where it failed.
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
  return !fatal;
}

void TMain::Load() {
  RequireDataFiles();
  settings_.Load(kConfigFile, *this);
  LoadRecipes(recipesXml_, kRecipesFile, Recipes,
              [this](const std::string& entry) { rtl->AddItem(entry); });
  LoadItems(itemsXml_, kItemsFile, Items);
  // rtlChange looks its index up in Recipes and filters Items, so choices are restored only once
  // both are loaded.
  settings_.RestoreChoices(*this);
  // Called directly, so that the visible group matches ctg even if restoring raised no click.
  ctgClick();
}

NumericField* TMain::FieldOf(Setting setting) const {
  switch (setting) {
    case Setting::MaterialCount:
      return t1_c;
    case Setting::SoulOre:
      return o1p;
    case Setting::SpiritOre:
      return o2p;
    case Setting::Travel:
      return t1p;
    case Setting::CrystalD:
      return crystalPrices[0];
    case Setting::CrystalC:
      return crystalPrices[1];
    case Setting::CrystalB:
      return crystalPrices[2];
    case Setting::CrystalA:
      return crystalPrices[3];
    case Setting::CrystalS:
      return crystalPrices[4];
    case Setting::RopeD:
      return ropePrices[0];
    case Setting::RopeC:
      return ropePrices[1];
    case Setting::RopeB:
      return ropePrices[2];
    case Setting::RopeA:
      return ropePrices[3];
    case Setting::RopeS:
      return ropePrices[4];
    default:
      return nullptr;
  }
}

void TMain::SetSetting(Setting setting, std::int32_t value) {
  switch (setting) {
    case Setting::Recipe:
      rtl->SetItemIndex(value);
      break;
    case Setting::MaterialType:
      t1_m->SetItemIndex(value);
      break;
    case Setting::CraftType:
      ctg->SetItemIndex(value);
      break;
    case Setting::PackType:
      ptg->SetItemIndex(value);
      break;
    default:
      // FieldOf returns null for the four settings handled above; only a setting with a numeric
      // field may reach this branch.
      FieldOf(setting)->SetValue(value);
      break;
  }
}

std::int32_t TMain::SettingValue(Setting setting) const {
  switch (setting) {
    case Setting::Recipe:
      return rtl->ItemIndex();
    case Setting::MaterialType:
      return t1_m->ItemIndex();
    case Setting::CraftType:
      return ctg->ItemIndex();
    case Setting::PackType:
      return ptg->ItemIndex();
    default:
      return FieldOf(setting)->Value();
  }
}

// The close request of b_quit, the title bar and Alt+F4 alike. A save that fails keeps the
// window open with everything as it was, so the next close tries again.
void TMain::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (RunGuarded([this] { FormClose(); })) event->accept();
}

void TMain::FormClose() {
  settings_.Save(kConfigFile, *this);
}

// Index 0 shows t1g; any other index, -1 included, shows t2g, moved to y 255 with its x kept.
void TMain::ctgClick() {
  if (ctg->ItemIndex() == 0) {
    t1g->show();
    t2g->hide();
    return;
  }
  t2g->move(t2g->x(), 255);
  t1g->hide();
  t2g->show();
}

void TMain::rtlChange() {
  const int index = rtl->ItemIndex();
  settings_.StoreRecipeIndex(index);
  CurrentRecipe = &RecipeAt(Recipes, index);
  s1p->SetValue(settings_.ProductPrice(*CurrentRecipe));
  t1_m->SetItemText(1, OreTitle(*CurrentRecipe));
  FillGradeItems();
}

void TMain::s1pChange() {
  const int index = rtl->ItemIndex();
  if (index < 0) return;
  CurrentRecipe = &RecipeAt(Recipes, index);
  settings_.StoreProductPrice(*CurrentRecipe, s1p->Value());
}

void TMain::FillGradeItems() {
  GradeItems = GradeItemsOf(Items, CurrentRecipe->Grade);
  std::vector<std::string> entries;
  entries.reserve(GradeItems.size() + 1);
  for (const TItem* item : GradeItems) entries.push_back(item->Name);
  // The extra entry comes last, so its index equals GradeItems.size(): three items take 0 to 2 and
  // it takes 3, which t2_iChange treats as no listed item.
  entries.push_back(OtherItemEntry());
  t2_i->SetItems(entries);
  t2_i->SetItemIndex(0);
  // Called directly, so the item fields are refreshed even if the list reports no change because
  // its first entry reads as before.
  t2_iChange();
}

void TMain::t2_iChange() {
  // Defaults go in first: the extra entry or no selection leaves price 0, count 1 and crystals 0.
  // A listed item then replaces the price and crystals, while the count stays 1.
  t2_p->SetValue(0);
  t2_c->SetValue(1);
  t2_c2->SetValue(0);
  const int index = t2_i->ItemIndex();
  if (index < 0 || index >= static_cast<int>(GradeItems.size())) return;
  CurrentItem = GradeItems[index];
  t2_p->SetValue(CurrentItem->Price);
  t2_c2->SetValue(CurrentItem->Crystals);
}

CalcEntries TMain::GatheredEntries() const {
  CalcEntries entries;
  entries.recipeIndex = rtl->ItemIndex();
  entries.craftType = ctg->ItemIndex();
  entries.packType = ptg->ItemIndex();
  entries.material = t1_m->ItemIndex();
  entries.materialCount = t1_c->Value();
  entries.itemCount = t2_c->Value();
  entries.itemCrystals = t2_c2->Value();
  entries.itemPrice = t2_p->Value();
  entries.soulOrePrice = o1p->Value();
  entries.spiritOrePrice = o2p->Value();
  for (int k = 0; k < 5; ++k) {
    entries.crystalPrices[k] = crystalPrices[k]->Value();
    entries.ropePrices[k] = ropePrices[k]->Value();
  }
  entries.productPrice = s1p->Value();
  entries.travelCost = t1p->Value();
  return entries;
}

void TMain::b_calcClick() {
  const CalcEntries entries = GatheredEntries();
  if (!EntriesComplete(entries)) {
    ShowWarning(IncompleteEntriesWarning());
    return;
  }
  // The recipe is looked up only after EntriesComplete has accepted the entries, since with
  // nothing selected the index is -1.
  CurrentRecipe = &RecipeAt(Recipes, entries.recipeIndex);
  BuildReport(*CurrentRecipe, entries, UserDecimalSeparator(), *output_);
  output_->ShowModally();
}

void TMain::b_quitClick() {
  // Going through close() brings in closeEvent, so quitting by the button saves the settings too.
  close();
}

}  // namespace tessaly
