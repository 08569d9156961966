// The main window: every entry of the program, the loading at its creation and the save at its
// close. It only moves values between its controls and the engine; the files and the arithmetic
// are the engine's.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "data/price_notice.h"
#include "data/product_prices.h"
#include "data/settings.h"
#include "records/records.h"
#include "shell/common/window_basis.h"
#include "shell/history/price_recorder.h"
#include "xml/xml_document.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tessaly {

class DropDownList;
class MarketFeeSetting;
class NumericField;
class RadioGroup;
class TOutput;

// An added window as the main window leads to it: by its shortcut, named in the recipe box's
// hint and in the window's context menu.
struct AddedWindow {
  QKeySequence Keys;
  QString ShortcutName;
  QString Title;    // "Обзор рецептов"
  QString Purpose;  // what the window tells, after its shortcut in the hint
  std::function<void()> Show;
};

class TMain final : public QWidget, public SettingsControls, private PriceFollower {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TMain)

 public:
  TMain();
  ~TMain() override;

  // The loading: the data files' checks, the settings, the catalogues and the stored choices.
  // A failure is reported and ends the loading with what was loaded so far; false when a fatal
  // start-up error was shown and the program must end.
  bool FormCreate();
  // The results window that the calculation fills; it is created after this window.
  void SetOutput(TOutput* output);

  // The recipe overview, modal over the window that opened it. A recipe chosen there closes
  // the results window too, so that the user is back at the main window with that recipe.
  void ShowOverview();
  // The purchase plan of a recipe, modal over `parent`, from this window's prices and item; with
  // `budget`, its target is that sum in а.
  void ShowPlan(int recipe, QWidget* parent, std::optional<std::int64_t> budget = std::nullopt);
  // The price history of a recipe, modal over `parent`, with this window's prices as they are.
  void ShowHistory(int recipe, QWidget* parent);

  void SetSetting(Setting setting, std::int32_t value) override;
  std::int32_t SettingValue(Setting setting) const override;

  // The handlers. Each may throw a Failure, which ends it together with every handler it runs
  // inside; the entry from Qt reports it.
  void FormClose();
  void ctgClick();
  void rtlChange();
  void s1pChange();
  void t2_iChange();
  void b_calcClick();
  void b_quitClick();
  void FillGradeItems();

  // The controls, by their names.
  QGroupBox* rtg = nullptr;
  DropDownList* rtl = nullptr;
  QLabel* s1p_l = nullptr;
  NumericField* s1p = nullptr;
  RadioGroup* ptg = nullptr;
  RadioGroup* ctg = nullptr;
  QFrame* t1g = nullptr;
  QLabel* t1_m_l = nullptr;
  DropDownList* t1_m = nullptr;
  QLabel* t1_c_l = nullptr;
  NumericField* t1_c = nullptr;
  QFrame* t2g = nullptr;
  QLabel* t2_i_l = nullptr;
  DropDownList* t2_i = nullptr;
  QLabel* t2_c_l = nullptr;
  NumericField* t2_c = nullptr;
  QLabel* t2_p_l = nullptr;
  NumericField* t2_p = nullptr;
  QLabel* t2_c2_l = nullptr;
  NumericField* t2_c2 = nullptr;
  QGroupBox* cpg = nullptr;
  PerGrade<NumericField*> crystalPrices{};  // c1p .. c5p
  QGroupBox* rpg = nullptr;
  PerGrade<NumericField*> ropePrices{};  // r1p .. r5p
  QGroupBox* mpg = nullptr;
  NumericField* o1p = nullptr;
  NumericField* o2p = nullptr;
  QGroupBox* opg = nullptr;
  NumericField* t1p = nullptr;
  QPushButton* b_calc = nullptr;
  QLabel* spSkinStdLabel1 = nullptr;
  QPushButton* b_quit = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void BuildRecipeBox();
  void BuildTypeGroups();
  void BuildPanels();
  void BuildPriceBoxes();
  void BuildButtons();
  void SetTabOrder();
  void ConnectHandlers();
  void AddWindowEntry(const AddedWindow& window);
  void AddOverviewEntry();
  void AddPlanEntry();
  void AddHistoryEntry();
  // history.sqlite beside config.xml, once the settings are loaded.
  void OpenHistory();
  // Said once at start-up, before a price is typed: that the close cannot keep the prices typed
  // now, with what becomes of the history in the same box, or else the history's own notice.
  void TellStart(const std::string& historyNotice);
  // The history's notices, held while the start gathers what it has to say.
  void TellHistory(const std::string& notice);
  // A price stored elsewhere (the overview) shows in s1p when the chosen recipe keeps its price
  // in that element.
  void PricesStored(const PriceStep& step) override;
  // A material price typed in the overview (a crystal, ore, rope or travel price setting).
  void TakeMaterialPrice(Setting price, std::int32_t value);

  void Load();
  // The box that shows a setting: exactly one of its three pointers is set.
  struct SettingBox {
    DropDownList* list = nullptr;
    RadioGroup* options = nullptr;
    NumericField* field = nullptr;
  };
  SettingBox BoxOf(Setting setting) const;
  CalcEntries GatheredEntries() const;
  // Back at the shown report from the overview opened over it: the report again from the fields
  // as they are now, where a price it used changed, saying so on its hint line.
  void WorkReportOutAgain();
  // What an added window works from, with these entries; `entries` outlives the window.
  WindowBasis BasisOf(const CalcEntries& entries);

  Settings settings_;
  // s1p is showing a price that is already stored, which it need not store again.
  bool showingStoredPrice_ = false;
  TXml recipesXml_;
  TXml itemsXml_;
  std::vector<TRecipe> Recipes;
  std::vector<TItem> Items;
  std::vector<const TItem*> GradeItems;  // refers to records of Items
  const TRecipe* CurrentRecipe = nullptr;
  const TItem* CurrentItem = nullptr;
  TOutput* output_ = nullptr;
  // The market fee of the overview and the plan, which share it.
  MarketFeeSetting* marketFee_ = nullptr;
  std::optional<std::string> heldNotice_;
  // Records every price as it takes effect.
  PriceRecorder recorder_;
};

}  // namespace tessaly
