// The purchase plan through the real windows: opened by its shortcut and from the overview's
// row, its entries taken from the main window, its lines following every change, copied as text,
// and a target that no craft reaches.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>

#include "added_windows_test.h"
#include "overview_actions.h"
#include "shell/common/market_fee_setting.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/fee_field.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/plan/form_plan.h"
#include "shell/plan/plan_number_field.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

template <class Window>
using Visitor = ModalVisitor<Window>;

using test::Localised;

QStringList Localised(std::initializer_list<const char*> lines) {
  QStringList texts;
  for (const char* line : lines) texts << Localised(line);
  return texts;
}

// What the status line says once the typing has paused and the plan has told its total.
QString Told(TPlan& plan) {
  auto* tell = plan.findChild<QTimer*>(QStringLiteral("p_tell"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tell->isActive(); }, 3000));
  return Named<StatusLine>(plan, "p_status")->text();
}

QRect RowRect(TOverview& overview, const char* name) {
  QTableView* table = Named<QTableView>(overview, "o_table");
  return table->visualRect(table->model()->index(RowOf(overview, name), 0));
}

// Picks the first entry of the menu that the table shows, by keys, as soon as it opens.
class MenuPicker {
 public:
  MenuPicker() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr || !menu->isVisible()) return;
      timer_.stop();
      for (QAction* action : menu->actions()) entries << action->text();
      QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    timer_.start(5);
  }
  QStringList entries;

 private:
  QTimer timer_;
};

// A click on the option's round mark: the option spans the frame, beyond its text.
void ClickMark(QRadioButton* option) {
  const int middle = option->height() / 2;
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(middle, middle));
}

void RightClick(TOverview& overview, QPoint at) {
  QWidget* viewport = Named<QTableView>(overview, "o_table")->viewport();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
}

bool IsControl(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
         qobject_cast<const QGroupBox*>(&widget) != nullptr;
}

// Named for scripts by its object name, and for a screen reader by an accessible name or, for a
// button, by its own text.
bool HasNames(const QWidget& control) {
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  const bool spoken =
      !control.accessibleName().isEmpty() || (button != nullptr && !button->text().isEmpty());
  return !control.objectName().isEmpty() && spoken;
}

// What a visit of the plan saw.
struct SeenPlan {
  bool modal = false;
  int recipe = -1;
  int item = -1;
  std::int64_t itemCrystals = -1;
  std::int64_t itemPrice = -1;
  QStringList lines;
};

SeenPlan See(TPlan& plan) {
  return {plan.isModal() && plan.objectName() == QStringLiteral("Plan"),
          Named<DropDownList>(plan, "p_recipe")->ItemIndex(),
          Named<DropDownList>(plan, "p_item")->ItemIndex(),
          Named<PlanNumberField>(plan, "p_item_crystals")->Value().value_or(-1),
          Named<PlanNumberField>(plan, "p_item_price")->Value().value_or(-1),
          plan.Lines()};
}

class Plan : public AddedWindowsTest {
 protected:
  void PressPlanShortcut() { QTest::keyClick(&Main(), Qt::Key_P, Qt::ControlModifier); }
  void PressOverviewShortcut() { QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier); }
};

// Soulshot: 6 Crystal: D Grade and 20 Soul Ore give 150 units; crystals at 100а., ore at 10а.,
// travel 500а., a unit sells at 7а. The main window's item is Dagger (30 crystals), at 5к.
TEST_F(Plan, ShortcutOpensItOnTheChosenRecipeWithTheMainWindowsItem) {
  Start();
  EXPECT_TRUE(Named<QWidget>(Main(), "rtg")->toolTip().contains(QStringLiteral("Ctrl+P")));
  EXPECT_TRUE(
      Named<QWidget>(Main(), "rtl")->accessibleDescription().contains(QStringLiteral("Ctrl+P")));
  Named<DropDownList>(Main(), "t2_i")->SetItemIndex(1);
  Named<NumericField>(Main(), "t2_p")->SetValue(5);
  SeenPlan seen;
  QStringList unnamed;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    seen = See(plan);
    for (QWidget* control : plan.findChildren<QWidget*>()) {
      if (IsControl(*control) && !HasNames(*control)) unnamed << control->objectName();
    }
  });
  PressPlanShortcut();
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(visitor.visits, 1);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.recipe, 0);
  EXPECT_EQ(seen.item, 1);
  EXPECT_EQ(seen.itemCrystals, 30);
  EXPECT_EQ(seen.itemPrice, 5);
  // 1000 units take 7 crafts; a crystal crystallised from Dagger costs 5000 / 30 а.
  EXPECT_EQ(
      seen.lines,
      Localised(
          {"Цель: 1000 Soulshot: D Grade", "Крафтов: 7, получится 1050 шт., сверх цели 50 шт.",
           "Для крафта понадобится 42 Crystal: D Grade и 140 Soul Ore.",
           "Купить: 42 Crystal: D Grade по 100а. = 4,2к.", "Купить: 140 Soul Ore по 10а. = 1,4к.",
           "Дорога: 0,5к.", "Всего затрат: 6,1к.", "Продажа: 7к.", "Прибыль от закупки: 0,9к.",
           "Безубыточная цена: 7а.",
           "Безубыточная цена одной единицы (без дороги и Rope of Magic): 6а.",
           "Кристалл: купить 100а., кристаллизовать 167а.", "Дешевле купить: экономия 5,8к."}));
}

TEST_F(Plan, OverviewOpensItForTheSelectedRowByButtonAndByMenu) {
  Start();
  std::vector<SeenPlan> seen;
  Visitor<TPlan> plans([&](TPlan& plan) { seen.push_back(See(plan)); });
  QStringList menuEntries;
  Visitor<TOverview> overview([&](TOverview& window) {
    Named<QComboBox>(window, "o_grade")->setCurrentIndex(0);  // every grade
    QTableView* table = Named<QTableView>(window, "o_table");
    table->setCurrentIndex(table->model()->index(RowOf(window, "Заряд духа"), 0));
    Click(Named<QPushButton>(window, "b_plan"));
    {
      MenuPicker picker;
      RightClick(window, RowRect(window, "Blessed Spiritshot").center());
      menuEntries = picker.entries;
    }
    // The menu key points at no row: the menu takes the current one, now Blessed Spiritshot.
    MenuPicker picker;
    const QRect last = RowRect(window, "Blessed Spiritshot");
    RightClick(window, QPoint(last.center().x(), last.bottom() + 20));
  });
  PressOverviewShortcut();
  EXPECT_EQ(overview.visits, 1);
  EXPECT_EQ(menuEntries, (QStringList{U("План закупки…"), U("История…")}));
  ASSERT_EQ(seen.size(), 3u);
  // Заряд духа is of grade C: the first item of that grade with the catalogue's figures, and
  // its own stored price of 15а.
  EXPECT_TRUE(seen[0].modal);
  EXPECT_EQ(seen[0].recipe, 1);
  EXPECT_EQ(seen[0].item, 0);
  EXPECT_EQ(seen[0].itemCrystals, 40);
  EXPECT_EQ(seen[0].itemPrice, 12);
  EXPECT_TRUE(seen[0].lines.contains(Localised("Продажа: 15к.")));
  EXPECT_TRUE(seen[0].lines.contains(Localised("Дешевле купить: экономия 8к.")));
  for (std::size_t visit : {1u, 2u}) {
    EXPECT_EQ(seen[visit].recipe, 2);
    EXPECT_EQ(seen[visit].lines.value(0), U("Цель: 1000 Blessed Spiritshot: S Grade"));
  }
}

TEST_F(Plan, FollowsEveryChangeAndCopiesItsLines) {
  Start();
  std::vector<QStringList> shown;
  QString byKeys;
  QString byButton;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    shown.push_back(plan.Lines());
    Retype(Named<PlanNumberField>(plan, "p_count"), QStringLiteral("1050"));
    shown.push_back(plan.Lines());
    Retype(Named<PlanNumberField>(plan, "p_count"), QStringLiteral("1051"));
    shown.push_back(plan.Lines());
    PickWithKeys(Named<DropDownList>(plan, "p_goal"), 2);  // 1051 packs of 1000
    Retype(Named<PlanNumberField>(plan, "p_count"), QStringLiteral("2"));
    Retype(Named<PlanNumberField>(plan, "p_ropes"), QStringLiteral("4"));
    Retype(Named<PlanNumberField>(plan, "p_units"), QStringLiteral("100"));
    ClickMark(Named<RadioGroup>(plan, "p_source")->Option(0));  // buy
    shown.push_back(plan.Lines());
    QApplication::clipboard()->clear();
    Named<QListWidget>(plan, "p_lines")->setFocus();
    QTest::keyClick(Named<QListWidget>(plan, "p_lines"), Qt::Key_C, Qt::ControlModifier);
    byKeys = QApplication::clipboard()->text();
    QApplication::clipboard()->clear();
    Click(Named<QPushButton>(plan, "b_copy"));
    byButton = QApplication::clipboard()->text();
  });
  PressPlanShortcut();
  ASSERT_EQ(shown.size(), 4u);
  // The main window's item, 16 crystals for 1к., is the cheaper source.
  EXPECT_EQ(shown[0].mid(1, 2),
            Localised({"Крафтов: 7, получится 1050 шт., сверх цели 50 шт.",
                       "Для крафта понадобится 42 Crystal: D Grade и 140 Soul Ore."}));
  EXPECT_EQ(shown[0].value(3),
            U("Кристаллизовать: 3 Короткий меч по 1к. = 3к., останется 6 Crystal: D Grade"));
  // Exactly 7 crafts' yield, then one unit more: one craft more.
  EXPECT_EQ(shown[1].value(1), U("Крафтов: 7, получится 1050 шт."));
  EXPECT_TRUE(shown[1].contains(Localised("Продажа: 7,35к.")));
  EXPECT_EQ(shown[2].value(1), U("Крафтов: 8, получится 1200 шт., сверх цели 149 шт."));
  // Two packs of 1000 with 100 units and 4 ropes at hand, the crystals bought.
  EXPECT_EQ(shown[3],
            Localised({"Цель: 2 упаковки по 1000 шт. = 2000 Soulshot: D Grade",
                       "Из запаса: 100 Soulshot: D Grade, 4 Rope of Magic: D Grade",
                       "Крафтов: 13, получится 1950 шт., сверх цели 50 шт.",
                       "Для крафта понадобится 78 Crystal: D Grade и 260 Soul Ore.",
                       "Для упаковки понадобится 6 Rope of Magic: D Grade.",
                       "Купить: 78 Crystal: D Grade по 100а. = 7,8к.",
                       "Купить: 260 Soul Ore по 10а. = 2,6к.",
                       "Купить: 2 Rope of Magic: D Grade по 2000а. = 4к.", "Дорога: 0,5к.",
                       "Всего затрат: 14,9к.", "Продажа: 26к.", "Прибыль от закупки: 11,1к.",
                       "Прибыль с учётом запаса: 2,4к. (запас по рыночной цене 8,7к.)",
                       "Безубыточная цена закупки: 2а.", "Безубыточная цена с учётом запаса: 6а.",
                       "Безубыточная цена одной единицы (без дороги и Rope of Magic): 6а.",
                       "Кристалл: купить 100а., кристаллизовать 62а.",
                       "Дешевле кристаллизовать: экономия 2,8к."}));
  EXPECT_EQ(byKeys, shown.back().join(QLatin1Char('\n')));
  EXPECT_EQ(byButton, byKeys);
}

// The fee is the one every window keeps: read when the plan opens, stored as it is changed.
TEST_F(Plan, TakesAndKeepsTheSharedMarketFee) {
  StoreMarketFee(MarketFee::FromHundredths(250));
  Start();
  QString shownFee;
  QStringList lines;
  int announced = 0;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    shownFee = Named<FeeField>(plan, "p_fee")->text();
    QObject::connect(Named<MarketFeeSetting>(Main(), "marketFee"), &MarketFeeSetting::changed,
                     [&] { ++announced; });
    Retype(Named<FeeField>(plan, "p_fee"), QStringLiteral("5"));
    lines = plan.Lines();
  });
  PressPlanShortcut();
  EXPECT_EQ(shownFee, Localised("2,5"));
  EXPECT_EQ(StoredMarketFee().Hundredths(), 500);
  EXPECT_GE(announced, 1);
  EXPECT_TRUE(lines.contains(Localised("Продажа после комиссии 5 %: 6,65к. (комиссия 0,35к.)")));
  EXPECT_TRUE(lines.contains(Localised("Прибыль от закупки: 1,75к.")));
}

// A recipe that yields nothing: the window says why where the plan would be, keeps every entry
// as typed, and shows a plan again for a recipe that yields.
TEST_F(Plan, ARecipeOfNoProductShowsWhyAndNothingElseChanges) {
  folder.Edit("recipes.xml", "<product>200</product>", "<product>0</product>");
  Start();
  QStringList failed;
  QStringList covered;
  QStringList after;
  std::int64_t count = -1;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    Retype(Named<PlanNumberField>(plan, "p_count"), QStringLiteral("600"));
    PickWithKeys(Named<DropDownList>(plan, "p_recipe"), 2);
    failed = plan.Lines();
    count = Named<PlanNumberField>(plan, "p_count")->Value().value_or(-1);
    // Units held that cover the target need no craft.
    Retype(Named<PlanNumberField>(plan, "p_units"), QStringLiteral("600"));
    covered = plan.Lines();
    Retype(Named<PlanNumberField>(plan, "p_units"), QStringLiteral("0"));
    PickWithKeys(Named<DropDownList>(plan, "p_recipe"), 0);
    after = plan.Lines();
  });
  PressPlanShortcut();
  EXPECT_EQ(failed, QStringList{U("Рецепт не дает продукта: цель недостижима.")});
  EXPECT_TRUE(covered.contains(U("Покупать ничего не нужно."))) << covered.join('\n').toStdString();
  EXPECT_EQ(count, 600);
  ASSERT_FALSE(after.isEmpty());
  EXPECT_EQ(after.front(), U("Цель: 600 Soulshot: D Grade"));
  EXPECT_EQ(count, 600);
  EXPECT_TRUE(user.boxes.empty());
  // Nothing of the plan reaches the main window.
  EXPECT_EQ(Named<DropDownList>(Main(), "rtl")->ItemIndex(), 0);
}

// The recipes read as in the main window's recipe box, and a pick of a recipe of the same name
// but another grade is the plan of that recipe, its items of its grade.
TEST_F(Plan, EveryRecipePickIsThePlanOfThatRecipe) {
  folder.Edit("recipes.xml", "Blessed_Spiritshot", "Soulshot");
  Start();
  QStringList entries;
  QString first;
  QStringList itemsOfS;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    auto* recipes = Named<DropDownList>(plan, "p_recipe");
    for (int entry = 0; entry < recipes->count(); ++entry) entries << recipes->itemText(entry);
    PickWithKeys(recipes, 2);
    first = plan.Lines().value(0);
    auto* items = Named<DropDownList>(plan, "p_item");
    for (int entry = 0; entry < items->count(); ++entry) itemsOfS << items->itemText(entry);
  });
  PressPlanShortcut();
  auto* mainRecipes = Named<DropDownList>(Main(), "rtl");
  QStringList mainEntries;
  for (int entry = 0; entry < mainRecipes->count(); ++entry) {
    mainEntries << mainRecipes->itemText(entry);
  }
  EXPECT_EQ(entries, mainEntries);
  EXPECT_EQ(entries.value(0), U(" Soulshot: d Grade"));
  EXPECT_EQ(first, U("Цель: 1000 Soulshot: S Grade"));
  ASSERT_FALSE(itemsOfS.isEmpty());
  EXPECT_EQ(itemsOfS.last(), U("Предмет, отсутствующий в списке"));
  EXPECT_NE(itemsOfS.value(0), U("Короткий меч"));  // of grade D
}

void PasteInto(QLineEdit* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// An entry selects its text as it takes the focus; a text that is no number in range stays as
// typed, the plan's place and the status line say what is wrong, in Russian, and nothing is
// copied; the fee field says so when it refuses a keystroke.
TEST_F(Plan, EntriesSelectOnFocusAndAnswerBadText) {
  Start();
  QString focusedAtOpen;
  QString selectedOnTab;
  QString selectedOnMove;
  std::optional<std::int64_t> typed;
  QStringList pastedLines;
  QString pastedStatus;
  QString pastedText;
  QString clipboardAfterCopy;
  QString copyStatus;
  QStringList negativeLines;
  QStringList emptiedLines;
  QString feeText;
  QString feeStatus;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    focusedAtOpen = QApplication::focusWidget()->objectName();
    auto* count = Named<PlanNumberField>(plan, "p_count");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    selectedOnTab = count->selectedText();
    // As a screen reader moves the focus.
    auto* ore = Named<PlanNumberField>(plan, "p_ore");
    ore->setText(QStringLiteral("12"));
    ore->setFocus(Qt::OtherFocusReason);
    selectedOnMove = ore->selectedText();
    count->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(count, QStringLiteral("5000"));
    typed = count->Value();
    PasteInto(count, QStringLiteral("99999999999"));
    pastedLines = plan.Lines();
    pastedStatus = Told(plan);
    pastedText = count->text();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    Click(Named<QPushButton>(plan, "b_copy"));
    clipboardAfterCopy = QApplication::clipboard()->text();
    copyStatus = Named<StatusLine>(plan, "p_status")->text();
    Retype(count, QStringLiteral("-5"));
    negativeLines = plan.Lines();
    Retype(Named<PlanNumberField>(plan, "p_ore"), QString());
    Retype(count, QStringLiteral("1"));
    emptiedLines = plan.Lines();
    Retype(Named<FeeField>(plan, "p_fee"), QStringLiteral("100"));
    feeText = Named<FeeField>(plan, "p_fee")->text();
    feeStatus = Named<StatusLine>(plan, "p_status")->text();
  });
  PressPlanShortcut();
  EXPECT_TRUE(user.boxes.empty());
  EXPECT_EQ(focusedAtOpen, QStringLiteral("p_recipe"));
  EXPECT_EQ(selectedOnTab, QStringLiteral("1000"));
  EXPECT_EQ(selectedOnMove, QStringLiteral("12"));
  EXPECT_EQ(typed, 5000);
  EXPECT_EQ(pastedText, QStringLiteral("99999999999"));
  EXPECT_EQ(pastedLines, QStringList{U("Цель, количество: не больше 1000000.")});
  EXPECT_EQ(pastedStatus, pastedLines.value(0));
  EXPECT_EQ(clipboardAfterCopy, QStringLiteral("kept"));
  EXPECT_EQ(copyStatus, U("Нечего копировать: план не составлен."));
  EXPECT_EQ(negativeLines, QStringList{U("Цель, количество: число не может быть отрицательным.")});
  EXPECT_EQ(emptiedLines, QStringList{U("Уже есть, Soul Ore: введите число.")});
  EXPECT_EQ(feeText, QStringLiteral("10"));
  EXPECT_EQ(feeStatus.toStdString(),
            QString(U("Комиссия рынка — от 0 до ") + Localised("99,99") +
                    U(" %, не больше двух знаков в дробной части: ввод не принят, "
                      "комиссия 10 %."))
                .toStdString());
}

// Ctrl+C copies the plan from a field with nothing selected, and a change is told on the status
// line; Tab lands on the marked crystal source, and on the plan's first line.
TEST_F(Plan, CopyKeysStatusAndTabStops) {
  Start();
  QString copied;
  QString status;
  QString afterUnits;
  QString afterSource;
  QString afterFee;
  int currentLine = -1;
  bool lineSelected = false;
  QStringList lines;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    auto* units = Named<PlanNumberField>(plan, "p_units");
    Retype(units, QStringLiteral("100"));
    status = Told(plan);
    lines = plan.Lines();
    units->deselect();
    QApplication::clipboard()->clear();
    QTest::keyClick(units, Qt::Key_C, Qt::ControlModifier);
    copied = QApplication::clipboard()->text();
    QTest::keyClick(units, Qt::Key_Tab);
    afterUnits = QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    afterSource = QApplication::focusWidget()->objectName();
    Named<FeeField>(plan, "p_fee")->setFocus();
    QTest::keyClick(Named<FeeField>(plan, "p_fee"), Qt::Key_Tab);
    afterFee = QApplication::focusWidget()->objectName();
    auto* list = Named<QListWidget>(plan, "p_lines");
    currentLine = list->currentRow();
    lineSelected = list->currentItem() != nullptr && list->currentItem()->isSelected();
  });
  PressPlanShortcut();
  // 900 units to make: 6 crafts, 3 items crystallised and the ore, 4,7к. with the travel.
  EXPECT_EQ(status, Localised("Всего затрат: 4,7к., прибыль от закупки: 2,3к."));
  EXPECT_EQ(copied, lines.join(QLatin1Char('\n')));
  EXPECT_EQ(afterUnits, QStringLiteral("p_source_cheaper"));
  EXPECT_EQ(afterSource, QStringLiteral("p_item"));
  EXPECT_EQ(afterFee, QStringLiteral("p_lines"));
  EXPECT_EQ(currentLine, 0);
  EXPECT_TRUE(lineSelected);
}

// The entries of the target list: units, packs of 300 and 1000, a sum, the stock.
constexpr int kUnitsGoal = 0;
constexpr int kBudgetGoal = 3;
constexpr int kStockGoal = 4;

// A sum plans the most it buys: the lines after its first are the plan of that target typed in;
// the stock plans the most it makes without buying; bad text is answered in Russian.
TEST_F(Plan, BudgetAndStockTargetsAreThePlansOfTheirTargets) {
  Start();
  QStringList budgetLines;
  QStringList typedLines;
  QString budgetName;
  QString told;
  QStringList packLines;
  QStringList stockLines;
  QString stockTold;
  bool countEnabledForStock = true;
  bool packEnabledForUnits = true;
  QStringList refused;
  QString badStatus;
  QString hugeStatus;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    auto* goal = Named<DropDownList>(plan, "p_goal");
    auto* count = Named<PlanNumberField>(plan, "p_count");
    packEnabledForUnits = Named<DropDownList>(plan, "p_pack")->isEnabled();
    ClickMark(Named<RadioGroup>(plan, "p_source")->Option(0));  // buy
    PickWithKeys(goal, kBudgetGoal);
    Retype(count, QStringLiteral("3000"));
    budgetLines = plan.Lines();
    budgetName = count->accessibleName();
    told = Told(plan);
    // 450 units, as the sum found them, typed as a target.
    PickWithKeys(goal, kUnitsGoal);
    Retype(count, QStringLiteral("450"));
    typedLines = plan.Lines();

    PickWithKeys(goal, kBudgetGoal);
    Retype(count, QStringLiteral("9000"));
    PickWithKeys(Named<DropDownList>(plan, "p_pack"), 1);  // packs of 300
    packLines = plan.Lines();
    PickWithKeys(Named<DropDownList>(plan, "p_pack"), 0);
    Retype(count, QStringLiteral("300"));
    refused = plan.Lines();
    Retype(count, QStringLiteral("abc"));
    badStatus = Told(plan);
    Retype(count, QStringLiteral("99999999999999999999"));
    hugeStatus = Told(plan);

    Retype(Named<PlanNumberField>(plan, "p_crystals"), QStringLiteral("12"));
    Retype(Named<PlanNumberField>(plan, "p_ore"), QStringLiteral("1000"));
    PickWithKeys(goal, kStockGoal);
    stockLines = plan.Lines();
    stockTold = Told(plan);
    countEnabledForStock = count->isEnabled();
  });
  PressPlanShortcut();
  // 3 crafts of 6 crystals at 100 and 20 ore at 10, and the travel: 2900 of 3000.
  ASSERT_GE(budgetLines.size(), 2);
  EXPECT_EQ(budgetLines[0], Localised("Сумма 3к.: остаётся 0,1к., на крафт больше нужно 3,7к."));
  EXPECT_EQ(budgetLines.mid(1), typedLines);
  EXPECT_EQ(typedLines.value(0), U("Цель: 450 Soulshot: D Grade"));
  EXPECT_EQ(budgetName, U("Цель, сумма, а."));
  EXPECT_TRUE(told.startsWith(budgetLines[0])) << told.toStdString();
  EXPECT_TRUE(told.contains(Localised(" Всего затрат: 2,9к."))) << told.toStdString();
  EXPECT_FALSE(packEnabledForUnits);
  // A pack of 300 is 2 crafts and a rope: 4100 a pack, the travel once.
  EXPECT_EQ(packLines.value(1), U("Цель: 2 упаковки по 300 шт. = 600 Soulshot: D Grade"));
  EXPECT_EQ(refused,
            QStringList{Localised("Сумма 0,3к. меньше дороги 0,5к.: на неё ничего не купить.")});
  EXPECT_EQ(badStatus, U("Цель, сумма, а.: «abc» — не целое число."));
  EXPECT_EQ(hugeStatus, U("Цель, сумма, а.: не больше 9223372036854775807."));
  EXPECT_FALSE(countEnabledForStock);
  ASSERT_GE(stockLines.size(), 2);
  EXPECT_EQ(stockLines[0], U("Из запаса, без покупок; ограничивает: Crystal: D Grade"));
  EXPECT_EQ(stockLines[1], U("Цель: 300 Soulshot: D Grade"));
  // The head line and the total are two sentences, as a screen reader should hear them.
  EXPECT_TRUE(stockTold.startsWith(stockLines[0] + U(". Всего затрат: 0к.")))
      << stockTold.toStdString();
  EXPECT_TRUE(stockLines.contains(U("Покупать ничего не нужно.")));
}

// The plan opened from a row of an overview ranked by a sum opens on that sum.
TEST_F(Plan, OpensOnASum) {
  Start();
  int goal = -1;
  QString count;
  QString first;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    goal = Named<DropDownList>(plan, "p_goal")->ItemIndex();
    count = Named<PlanNumberField>(plan, "p_count")->text();
    first = plan.Lines().value(0);
  });
  Main().ShowPlan(0, &Main(), 500000);
  EXPECT_EQ(goal, kBudgetGoal);
  EXPECT_EQ(count, QStringLiteral("500000"));
  EXPECT_TRUE(first.startsWith(U("Сумма 500к.: остаётся "))) << first.toStdString();
}

// The total is told once the typing pauses: a screen reader hears the plan of 5000, not of 5,
// 50 and 500 on the way; the count's packs agree with it.
TEST_F(Plan, TellsTheTotalOnceTheTypingPauses) {
  Start();
  QStringList toldWhileTyping;
  QString told;
  QString toldSum;
  QString expected;
  QString onePack;
  QString threePacks;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    auto* count = Named<PlanNumberField>(plan, "p_count");
    auto* status = Named<StatusLine>(plan, "p_status");
    count->setFocus(Qt::TabFocusReason);
    status->clear();
    for (const char key : {'5', '0', '0', '0'}) {
      QTest::keyClick(count, key);
      toldWhileTyping << status->text();
    }
    expected = plan.Lines().value(0);
    told = Told(plan);
    // A sum that buys nothing on the way to one that does is not told either.
    auto* goal = Named<DropDownList>(plan, "p_goal");
    PickWithKeys(goal, kBudgetGoal);
    Retype(count, QString());
    Told(plan);
    status->clear();
    for (const char key : {'1', '3', '0', '0'}) {
      QTest::keyClick(count, key);
      toldWhileTyping << status->text();
    }
    toldSum = Told(plan);
    PickWithKeys(goal, kUnitsGoal);
    Retype(count, QStringLiteral("1"));
    onePack = goal->itemText(1);
    Retype(count, QStringLiteral("3"));
    threePacks = goal->itemText(2);
  });
  PressPlanShortcut();
  EXPECT_EQ(toldWhileTyping, QStringList(8, QString()));
  EXPECT_TRUE(toldSum.startsWith(Localised("Сумма 1,3к.: остаётся 0к."))) << toldSum.toStdString();
  EXPECT_EQ(expected, U("Цель: 5000 Soulshot: D Grade"));
  EXPECT_TRUE(told.startsWith(U("Всего затрат: "))) << told.toStdString();
  EXPECT_EQ(onePack, U("упаковка по 300"));
  EXPECT_EQ(threePacks, U("упаковки по 1000"));
}

// The stock fields name the recipe's grade and ore; the stock typed for one grade is not counted
// for a recipe of another, and comes back with its grade.
TEST_F(Plan, StockIsOfTheRecipesGrade) {
  Start();
  QString labelOfD;
  QString nameOfD;
  QString labelOfC;
  QString crystalsOfC;
  QString oreOfC;
  QString crystalsBack;
  QString copied;
  QString copyStatus;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    auto* crystals = Named<PlanNumberField>(plan, "p_crystals");
    const auto labelOf = [&](QWidget* field) {
      for (QLabel* label : plan.findChildren<QLabel*>()) {
        if (label->buddy() == field) return label->text();
      }
      return QString();
    };
    labelOfD = labelOf(crystals);
    nameOfD = crystals->accessibleName();
    Retype(crystals, QStringLiteral("3000"));
    Retype(Named<PlanNumberField>(plan, "p_ore"), QStringLiteral("40"));
    PickWithKeys(Named<DropDownList>(plan, "p_recipe"), 1);  // grade C, Spirit Ore
    labelOfC = labelOf(crystals);
    crystalsOfC = crystals->text();
    oreOfC = Named<PlanNumberField>(plan, "p_ore")->text();
    PickWithKeys(Named<DropDownList>(plan, "p_recipe"), 0);
    crystalsBack = crystals->text();
    // The focus selects the field's whole number; Ctrl+C copies it and says so.
    QApplication::clipboard()->clear();
    Named<PlanNumberField>(plan, "p_ore")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Named<PlanNumberField>(plan, "p_ore"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    copied = QApplication::clipboard()->text();
    copyStatus = Named<StatusLine>(plan, "p_status")->text();
  });
  PressPlanShortcut();
  EXPECT_EQ(labelOfD, U("Кристаллов D:"));
  EXPECT_EQ(nameOfD, U("Уже есть, Кристаллов D"));
  EXPECT_EQ(labelOfC, U("Кристаллов C:"));
  EXPECT_EQ(crystalsOfC, QStringLiteral("0"));
  EXPECT_EQ(oreOfC, QStringLiteral("0"));
  EXPECT_EQ(crystalsBack, QStringLiteral("3000"));
  EXPECT_EQ(copied, QStringLiteral("0"));  // the ropes after the ore
  EXPECT_EQ(copyStatus, U("Скопировано из поля: 0"));
}

TEST_F(Plan, RemembersItsSize) {
  Start();
  {
    // Taller than the plan's least height with every system's font metrics (605 under wine).
    Visitor<TPlan> first([&](TPlan& plan) { plan.resize(900, 650); });
    PressPlanShortcut();
  }
  QSize size;
  Visitor<TPlan> second([&](TPlan& plan) { size = plan.size(); });
  ASSERT_TRUE(Activate(Main()));
  PressPlanShortcut();
  EXPECT_EQ(second.visits, 1);
  EXPECT_EQ(size, QSize(900, 650));
}

}  // namespace
}  // namespace tessaly::test
