// The main window worked by the user: the panels, the recipe and item changes and the nesting of
// the handlers that values set from code run.
#include <gtest/gtest.h>
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <utility>

#include "calc/entry_codes.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/overview/form_overview.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// Fixture for the tests below: it adds to ProgramTest two lookups by object name, so that a check
// can name a control and compare its text or its hidden state. Both look under Main() at the
// moment of the call, so a test calls Start() before using them.
class MainWindow : public ProgramTest {
 protected:
  QString Text(const char* name) { return Named<QLineEdit>(Main(), name)->text(); }
  // Reads the control's own hidden flag. isVisible() would also be false whenever a parent is not
  // on the screen, and would then say nothing about which panel was chosen.
  bool Shown(const char* name) { return !Named<QWidget>(Main(), name)->isHidden(); }
};

// One start of the program: stored goes into craft_type before it, materialPanel tells whether t1g
// (true) or t2g (false) is then the panel shown, and saved is what craft_type holds after
// quitting.
struct PanelCase {
  int stored;
  bool materialPanel;
  int saved;
};

class StoredCraftType : public MainWindow, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(StoredCraftType, OpensWithItsPanel) {
  const PanelCase& c = GetParam();
  // The file is changed before Start(), so that the program opens with the case's value in its
  // settings.
  folder.Edit("config.xml", "<craft_type>0</craft_type>",
              "<craft_type>" + std::to_string(c.stored) + "</craft_type>");
  Start();
  EXPECT_EQ(Shown("t1g"), c.materialPanel);
  EXPECT_EQ(Shown("t2g"), !c.materialPanel);
  // Checked in each case, also while t2g is hidden. Both panels have their corner at 5, 255, so
  // they would cover each other if they were shown together.
  EXPECT_EQ(Named<QWidget>(Main(), "t2g")->geometry(), QRect(5, 255, 486, 56));
  Click(Named<QPushButton>(Main(), "b_quit"));
  EXPECT_EQ(folder.Stored("config.xml", {"config", "craft_type"}), c.saved);
}

// Zero shows t1g and the other values show t2g. Numbers outside -1 to 1 are saved as the nearer
// end: 7 comes back as 1 and -3 as -1, while -1 itself is kept although it selects neither of the
// two options.
INSTANTIATE_TEST_SUITE_P(Panels, StoredCraftType,
                         ::testing::Values(PanelCase{0, true, 0}, PanelCase{1, false, 1},
                                           PanelCase{-1, false, -1}, PanelCase{7, false, 1},
                                           PanelCase{-3, false, -1}));

TEST_F(MainWindow, CraftTypeClicksSwitchPanelsAndKeepTheirValues) {
  Start();
  auto* ctg = Named<RadioGroup>(Main(), "ctg");
  auto* ptg = Named<RadioGroup>(Main(), "ptg");
  // Typed while t1g is shown, then left behind as the next click hides that panel. The last two
  // checks prove that hiding a panel does not reset its fields, in either direction.
  Retype(Named<QLineEdit>(Main(), "t1_c"), "321");
  Click(ctg->Option(IndexOf(CraftType::CrystallisingItems)));
  EXPECT_TRUE(Shown("t2g"));
  EXPECT_FALSE(Shown("t1g"));
  Retype(Named<QLineEdit>(Main(), "t2_c"), "4");
  Click(ptg->Option(IndexOf(PackType::PacksOf1000)));  // a pack type leaves the panels as they are
  EXPECT_TRUE(Shown("t2g"));
  EXPECT_EQ(ptg->ItemIndex(), IndexOf(PackType::PacksOf1000));
  Click(ctg->Option(IndexOf(CraftType::FromMaterial)));
  EXPECT_TRUE(Shown("t1g"));
  EXPECT_FALSE(Shown("t2g"));
  EXPECT_EQ(Text("t1_c"), "321");
  EXPECT_EQ(Text("t2_c"), "4");
}

TEST_F(MainWindow, RecipeChangeRelabelsTheOreAndRefillsTheItems) {
  Start();
  auto* rtl = Named<DropDownList>(Main(), "rtl");
  auto* t1_m = Named<DropDownList>(Main(), "t1_m");
  auto* t2_i = Named<DropDownList>(Main(), "t2_i");
  // Ore is chosen first so that the entry's text can be seen to change. After the recipe change
  // the index must be the same and only the text differs, "Soul Ore" becoming "Spirit Ore".
  PickWithKeys(t1_m, IndexOf(MaterialBox::Ore));
  EXPECT_EQ(t1_m->currentText(), "Soul Ore");

  PickWithMouse(rtl, 1);  // the Spirit Ore recipe of grade c
  EXPECT_EQ(rtl->currentIndex(), 1);
  EXPECT_EQ(t1_m->currentIndex(), IndexOf(MaterialBox::Ore));
  EXPECT_EQ(t1_m->currentText(), "Spirit Ore");
  EXPECT_EQ(Text("s1p"), "15");
  // One item of grade c and the closing entry for an item that is not in the list. The first is
  // selected at once, and its 12 and 40 fill the fields without a pick by the user.
  ASSERT_EQ(t2_i->count(), 2);
  EXPECT_EQ(t2_i->itemText(0), U("Лук охотника"));
  EXPECT_EQ(t2_i->itemText(1), U("Предмет, отсутствующий в списке"));
  EXPECT_EQ(t2_i->currentIndex(), 0);
  EXPECT_EQ(Text("t2_p"), "12");
  EXPECT_EQ(Text("t2_c2"), "40");

  // With no item of the grade, the closing entry is alone in the list and so moves to index 0. It
  // brings its own values: price 0, count 1 and 0 in t2_c2, so nothing of the previous item stays
  // behind.
  PickWithKeys(rtl, 2);  // grade s: no item has it
  ASSERT_EQ(t2_i->count(), 1);
  EXPECT_EQ(t2_i->currentIndex(), 0);
  EXPECT_EQ(Text("t2_p"), "0");
  EXPECT_EQ(Text("t2_c"), "1");
  EXPECT_EQ(Text("t2_c2"), "0");
  EXPECT_EQ(Text("s1p"), "0");  // no price element for this product
}

TEST_F(MainWindow, ItemChoiceFillsItsFieldsAndResetsTheCount) {
  Start();
  auto* t2_i = Named<DropDownList>(Main(), "t2_i");
  ASSERT_EQ(t2_i->count(), 3);  // the two items of grade d, then the extra entry
  // A count other than 1, so that the reset by the next pick can be seen.
  Retype(Named<QLineEdit>(Main(), "t2_c"), "9");
  PickWithKeys(t2_i, 1);
  EXPECT_EQ(t2_i->currentText(), "Dagger");
  EXPECT_EQ(Text("t2_p"), "3");
  EXPECT_EQ(Text("t2_c2"), "30");
  EXPECT_EQ(Text("t2_c"), "1");
  // Index 2 is the extra entry, past the two items. It clears the price and t2_c2 to 0, but the
  // count goes to 1 as for a real item.
  PickWithKeys(t2_i, 2);
  EXPECT_EQ(Text("t2_p"), "0");
  EXPECT_EQ(Text("t2_c"), "1");
  EXPECT_EQ(Text("t2_c2"), "0");
}

TEST_F(MainWindow, PickingTheShownRecipeAgainRunsNothing) {
  Start();
  // A recipe change refills t2_c2 from the selected item, so the typed 77 outlives the pick only
  // if the handler did not run.
  Retype(Named<QLineEdit>(Main(), "t2_c2"), "77");
  PickWithMouse(Named<DropDownList>(Main(), "rtl"), 0);
  EXPECT_EQ(Text("t2_c2"), "77");
}

// Restoring the recipe sets the price field from code, which stores the shown (clamped) price
// into the settings at once, inside the recipe change.
TEST_F(MainWindow, RestoredRecipeStoresTheShownPrice) {
  // The stored 5000000 is above the field's limit: the field shows 1000000, and after quitting the
  // file holds the limit too, although nobody typed a price.
  folder.Edit("config.xml", "<d>7</d>", "<d>5000000</d>");
  Start();
  EXPECT_EQ(Text("s1p"), "1000000");
  Click(Named<QPushButton>(Main(), "b_quit"));
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "soulshot", "d"}), kFieldMaximum);
}

TEST_F(MainWindow, TypedProductPriceFollowsItsRecipe) {
  Start();
  auto* rtl = Named<DropDownList>(Main(), "rtl");
  // Each typed price has to stay with the recipe that was selected while it was typed: 42 with the
  // first, 16 with the second. Going back to the first shows 42 again, and after quitting each
  // number stands under its own product and grade.
  Retype(Named<QLineEdit>(Main(), "s1p"), "42");
  PickWithKeys(rtl, 1);
  EXPECT_EQ(Text("s1p"), "15");
  Retype(Named<QLineEdit>(Main(), "s1p"), "16");
  PickWithKeys(rtl, 0);
  EXPECT_EQ(Text("s1p"), "42");
  Click(Named<QPushButton>(Main(), "b_quit"));
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "soulshot", "d"}), 42);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "Заряд_духа", "c"}), 16);
  EXPECT_EQ(folder.Stored("config.xml", {"config", "recipe"}), 0);
}

TEST_F(MainWindow, StoredRecipeIndexBeyondTheCatalogueSelectsNothing) {
  // Index 2 is the last recipe, as the grade s pick above uses it, so 3 is the first one beyond
  // the list.
  folder.Edit("config.xml", "<recipe>0</recipe>", "<recipe>3</recipe>");
  Start();
  EXPECT_EQ(Named<DropDownList>(Main(), "rtl")->currentIndex(), kNoChoice);
  EXPECT_EQ(Named<DropDownList>(Main(), "t2_i")->count(), 0);
  EXPECT_EQ(Text("s1p"), "0");
  // With no recipe selected the typed 5 belongs to no product. The stored price of soulshot d
  // therefore stays 7, and the index 3 is written back as it was read.
  Retype(Named<QLineEdit>(Main(), "s1p"), "5");
  Click(Named<QPushButton>(Main(), "b_quit"));
  EXPECT_EQ(folder.Stored("config.xml", {"config", "recipe"}), 3);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "soulshot", "d"}), 7);
}

TEST_F(MainWindow, ItsContextMenuLeadsToTheOverviewAndThePlan) {
  user.leavesOtherWindows = true;
  Start();
  QStringList entries;
  for (QAction* action : Main().actions()) entries << action->text();
  // Under this policy Qt builds the context menu from the window's own actions, so the texts
  // gathered above are the menu's entries in their order.
  EXPECT_EQ(Main().contextMenuPolicy(), Qt::ActionsContextMenu);
  ASSERT_TRUE(Activate(Main()));
  EXPECT_EQ(entries, (QStringList{U("Обзор рецептов (Ctrl+O)"), U("План закупки (Ctrl+P)"),
                                  U("История цен (Ctrl+H)")}));
  // The visitor has to exist before the action is triggered, as it is what closes the modal
  // window. The count is read right after trigger(), so the visit has happened within that call.
  ModalVisitor<TOverview> overview([](TOverview& shown) { shown.reject(); });
  Main().actions().front()->trigger();
  EXPECT_EQ(overview.visits, 1);
}

TEST_F(MainWindow, ControlsHaveTheirNamesKindsAndPlaces) {
  Start();
  // Places are relative to the parent named in the row: t1_m at 120, 5 inside t1g at 5, 255 stands
  // at 125, 260 in Main. Moving a group therefore changes its own row and leaves those of its
  // children.
  const struct {
    const char* name;
    const char* kind;
    const char* parent;
    QRect place;
  } table[] = {
      {"rtg", "QGroupBox", "Main", {5, 5, 226, 71}},
      {"rtl", "QComboBox", "rtg", {5, 20, 216, 20}},
      {"s1p_l", "QLabel", "rtg", {10, 45, 161, 21}},
      {"s1p", "QLineEdit", "rtg", {175, 46, 46, 20}},
      {"ptg", "QGroupBox", "Main", {5, 80, 226, 96}},
      {"ctg", "QGroupBox", "Main", {5, 180, 226, 71}},
      {"t1g", "QFrame", "Main", {5, 255, 226, 56}},
      {"t1_m_l", "QLabel", "t1g", {10, 5, 61, 21}},
      {"t1_m", "QComboBox", "t1g", {120, 5, 101, 20}},
      {"t1_c_l", "QLabel", "t1g", {10, 30, 71, 21}},
      {"t1_c", "QLineEdit", "t1g", {170, 30, 51, 20}},
      {"t2g", "QFrame", "Main", {5, 255, 486, 56}},
      {"t2_i_l", "QLabel", "t2g", {10, 5, 56, 21}},
      {"t2_i", "QComboBox", "t2g", {65, 5, 206, 20}},
      {"t2_c_l", "QLabel", "t2g", {275, 5, 66, 21}},
      {"t2_c", "QLineEdit", "t2g", {345, 5, 31, 20}},
      {"t2_p_l", "QLabel", "t2g", {375, 5, 51, 21}},
      {"t2_p", "QLineEdit", "t2g", {430, 5, 51, 20}},
      {"t2_c2_l", "QLabel", "t2g", {10, 30, 126, 21}},
      {"t2_c2", "QLineEdit", "t2g", {140, 30, 51, 20}},
      {"cpg", "QGroupBox", "Main", {235, 5, 126, 146}},
      {"c1p_l", "QLabel", "cpg", {10, 20, 46, 21}},
      {"c5p", "QLineEdit", "cpg", {70, 120, 51, 20}},
      {"rpg", "QGroupBox", "Main", {365, 5, 126, 146}},
      {"r3p_l", "QLabel", "rpg", {10, 70, 46, 21}},
      {"r5p", "QLineEdit", "rpg", {70, 120, 51, 20}},
      {"mpg", "QGroupBox", "Main", {235, 155, 256, 46}},
      {"o1p_l", "QLabel", "mpg", {10, 20, 51, 21}},
      {"o1p", "QLineEdit", "mpg", {70, 20, 51, 20}},
      {"o2p_l", "QLabel", "mpg", {140, 20, 51, 21}},
      {"o2p", "QLineEdit", "mpg", {200, 20, 51, 20}},
      {"opg", "QGroupBox", "Main", {235, 205, 256, 46}},
      {"t1p_l", "QLabel", "opg", {10, 20, 51, 21}},
      {"t1p", "QLineEdit", "opg", {70, 20, 51, 20}},
      {"b_calc", "QPushButton", "Main", {5, 316, 101, 26}},
      {"spSkinStdLabel1", "QLabel", "Main", {115, 315, 266, 21}},
      {"b_quit", "QPushButton", "Main", {390, 316, 101, 25}},
  };
  for (const auto& row : table) {
    QWidget* control = Named<QWidget>(Main(), row.name);
    // Subclasses pass as well, so rtl, a DropDownList, counts as a QComboBox.
    EXPECT_TRUE(control->inherits(row.kind)) << row.name;
    EXPECT_EQ(control->parentWidget()->objectName(), row.parent) << row.name;
    EXPECT_EQ(control->geometry(), row.place) << row.name;
  }
  // Read by property name, without the field's own type, so this also checks that the number is
  // published as a Qt property.
  EXPECT_EQ(Named<QLineEdit>(Main(), "t2_p")->property("value").toInt(), 1);
  auto* itemPrice = Named<NumericField>(Main(), "t2_p");
  itemPrice->SetValue(kItemPriceMaximum + 1);  // brought into the field's range
  EXPECT_EQ(itemPrice->Value(), kItemPriceMaximum);
  EXPECT_EQ(Named<QLabel>(Main(), "s1p_l")->buddy()->objectName(), "s1p");
  // Only the beginning is compared, so the rest of the version may change without breaking the
  // test.
  EXPECT_TRUE(Named<QLabel>(Main(), "spSkinStdLabel1")->text().startsWith(U("Версия 2.0.")));
  EXPECT_EQ(Named<QComboBox>(Main(), "rtl")->maxVisibleItems(), 15);
}

TEST_F(MainWindow, TabVisitsTheControlsInTheirOrder) {
  Start();
  auto* ctg = Named<RadioGroup>(Main(), "ctg");
  auto* ptg = Named<RadioGroup>(Main(), "ptg");
  std::vector<QWidget*> expected;
  for (const char* name : {"rtl", "s1p", "o1p", "o2p", "c1p", "c2p", "c3p", "c4p", "c5p", "t1p"}) {
    expected.push_back(Named<QWidget>(Main(), name));
  }
  // Each option of a radio group is a stop of its own here, instead of one stop for the group.
  expected.insert(expected.end(), {ctg->Option(0), ctg->Option(1)});
  for (const char* name : {"t1_m", "t1_c", "b_calc", "b_quit", "t2_i", "t2_c2", "t2_p", "t2_c"}) {
    expected.push_back(Named<QWidget>(Main(), name));
  }
  expected.insert(expected.end(), {ptg->Option(0), ptg->Option(1), ptg->Option(2)});
  for (const char* name : {"r1p", "r2p", "r3p", "r4p", "r5p"}) {
    expected.push_back(Named<QWidget>(Main(), name));
  }
  std::vector<QWidget*> chain;
  QWidget* widget = expected.front();
  // The focus chain is a ring that also holds labels and frames, so widgets that do not take Tab
  // are skipped. Hidden ones are kept, which is why t2_i and its neighbours count although t2g is
  // not shown at this start. The test comes at the end of the loop because the walk begins on the
  // widget where it stops, and the limit of 28 stops ends it early if the order is wrong.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) chain.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != expected.front() && chain.size() < expected.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(MainWindow, FieldsAreNamedForScreenReadersByTheirLabels) {
  Start();
  QSet<QString> names;
  for (QWidget* control : Main().findChildren<QWidget*>()) {
    // The casts accept subclasses, so the program's own fields and lists are checked along with
    // plain ones.
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control)) continue;
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    // Looked up before the insertion below, or each name would be found as its own duplicate.
    EXPECT_FALSE(names.contains(control->accessibleName())) << control->objectName().toStdString();
    names.insert(control->accessibleName());
  }
  // Labels that repeat in other groups are told apart by their group.
  const std::pair<const char*, const char*> expected[] = {
      {"s1p", "Цена одной единицы продукта"},
      {"c1p", "Цены на кристаллы, D Grade"},
      {"r5p", "Цены на Rope of Magic, S Grade"},
      {"t1_c", "Из определенного кол-ва материалов, Количество"},
      {"t2_c", "С кристаллизацией опред. предмета, Количество"},
      {"rtl", "Рецепт"},
      {"t2_i", "Предмет"},
  };
  // t1_c and t2_c show the need for the group: both names end in the same word, and only the part
  // before the comma tells them apart.
  for (const auto& [control, name] : expected) {
    EXPECT_EQ(Named<QWidget>(Main(), control)->accessibleName(), U(name)) << control;
  }
}

}  // namespace
}  // namespace tessaly::test
