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
  int itemCrystals = -1;
  int itemPrice = -1;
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
  EXPECT_TRUE(lines.contains(Localised("Продажа после комиссии 5%: 6,65к. (комиссия 0,35к.)")));
  EXPECT_TRUE(lines.contains(Localised("Прибыль от закупки: 1,75к.")));
}

// A recipe that yields nothing: the window says why where the plan would be, keeps every entry
// as typed, and shows a plan again for a recipe that yields.
TEST_F(Plan, ARecipeOfNoProductShowsWhyAndNothingElseChanges) {
  folder.Edit("recipes.xml", "<product>200</product>", "<product>0</product>");
  Start();
  QStringList failed;
  QStringList after;
  int count = -1;
  Visitor<TPlan> visitor([&](TPlan& plan) {
    Retype(Named<PlanNumberField>(plan, "p_count"), QStringLiteral("600"));
    PickWithKeys(Named<DropDownList>(plan, "p_recipe"), 2);
    failed = plan.Lines();
    count = Named<PlanNumberField>(plan, "p_count")->Value().value_or(-1);
    PickWithKeys(Named<DropDownList>(plan, "p_recipe"), 0);
    after = plan.Lines();
  });
  PressPlanShortcut();
  EXPECT_EQ(failed, QStringList{U("Рецепт не дает продукта: цель недостижима.")});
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
  std::optional<std::int32_t> typed;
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
    pastedStatus = Named<StatusLine>(plan, "p_status")->text();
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
  EXPECT_EQ(emptiedLines, QStringList{U("Уже есть, Руды: введите число.")});
  EXPECT_EQ(feeText, QStringLiteral("10"));
  EXPECT_EQ(feeStatus.toStdString(),
            QString(U("Комиссия рынка — от 0 до ") + Localised("99,99") +
                    U("%, не больше двух знаков в дробной части: ввод не принят, "
                      "комиссия 10%"))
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
    status = Named<StatusLine>(plan, "p_status")->text();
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

TEST_F(Plan, RemembersItsSize) {
  Start();
  {
    Visitor<TPlan> first([&](TPlan& plan) { plan.resize(900, 600); });
    PressPlanShortcut();
  }
  QSize size;
  Visitor<TPlan> second([&](TPlan& plan) { size = plan.size(); });
  ASSERT_TRUE(Activate(Main()));
  PressPlanShortcut();
  EXPECT_EQ(second.visits, 1);
  EXPECT_EQ(size, QSize(900, 600));
}

}  // namespace
}  // namespace tessaly::test
