// The main window's controls: kind, parent, place, text, limits and keyboard order.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/entry_codes.h"
#include "records/grades.h"
#include "shell/common/accessible_label.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/controls/radio_group.h"
#include "shell/windows/form_main.h"

namespace tessaly {
namespace {

// The right-hand boxes and the wide panel end at x 491 (365 + 126, 235 + 256, 5 + 486), which
// leaves a margin of 5.
constexpr int kClientWidth = 496;
// b_calc reaches the bottom edge exactly, 316 + 26, so a taller or lower button row needs a larger
// height here.
constexpr int kClientHeight = 342;

// Hands back the same pointer with its own type, so that a control can be created, named and
// placed in one expression. The parent given to its constructor owns it, and x and y count from
// that parent's corner.
template <class Control>
Control* Placed(Control* control, const char* name, int x, int y, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(x, y, width, height);
  return control;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const std::string& caption,
                        QRect place) {
  auto* box = new QGroupBox(ToQt(caption), parent);
  return Placed(box, name, place.x(), place.y(), place.width(), place.height());
}

// "По 300 SS/SpS/BSpS в упаковке": an option of ptg, its size the one the engine packs by.
std::string PackOption(PackType pack) {
  return "По "_cp1251 + IntToStr(PackSize(pack)) + " SS/SpS/BSpS в упаковке"_cp1251;
}

// The panel has no visible frame: it exists so that its controls are shown and hidden together.
QFrame* MakePanel(QWidget* parent, const char* name, QRect place) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::NoFrame);
  return Placed(panel, name, place.x(), place.y(), place.width(), place.height());
}

NumericField* MakeField(QWidget* parent, const char* name, std::int32_t maximum, QRect place) {
  return Placed(new NumericField(maximum, parent), name, place.x(), place.y(), place.width(),
                place.height());
}

// The field has to exist before its label. The accessible name set here replaces an earlier one,
// so a caller that wants a longer name sets it after this call. A null `buddy` gives plain text
// that belongs to no field.
QLabel* MakeLabel(QWidget* parent, const char* name, const std::string& text, QRect place,
                  QWidget* buddy, Qt::Alignment horizontal = Qt::AlignLeft) {
  auto* label = new QLabel(ToQt(text), parent);
  label->setAlignment(horizontal | Qt::AlignVCenter);
  if (buddy) {
    label->setBuddy(buddy);
    // A screen reader names the field by its label.
    buddy->setAccessibleName(AccessibleLabel(label->text()));
  }
  return Placed(label, name, place.x(), place.y(), place.width(), place.height());
}

std::string GradeCaption(std::size_t grade) {
  return std::string(kGradeLetters[grade]) + " Grade";
}

// A column of the grades' prices: labels at x 10, fields at x 70, 25 pixels apart; the fields
// are named from 1 for grade D.
PerGrade<NumericField*> MakeGradeFields(QGroupBox* group, char prefix) {
  // For prefix 'c' and k = 4 the row is at y 120, with the field "c5p" and the label "c5p_l"; it
  // ends at 140, inside the group's height of 146.
  PerGrade<NumericField*> fields{};
  for (std::size_t k = 0; k < kGradeCount; ++k) {
    const int y = 20 + 25 * static_cast<int>(k);
    // The prefix becomes a string first: a char added to a number would be arithmetic, not text.
    const std::string field = std::string(1, prefix) + std::to_string(k + 1) + "p";
    const std::string label = field + "_l";
    fields[k] = MakeField(group, field.c_str(), kFieldMaximum, QRect(70, y, 51, 20));
    // Comes before the group's name is added, because the accessible name extended below is the
    // one this call sets.
    MakeLabel(group, label.c_str(), GradeCaption(k), QRect(10, y, 46, 21), fields[k]);
    // Both price columns label their rows "D Grade" ... "S Grade": the group tells them apart.
    fields[k]->setAccessibleName(AccessibleLabel(group->title(), fields[k]->accessibleName()));
  }
  return fields;
}

}  // namespace

// The type groups come before the panels, which take their accessible names from ctg's options,
// and the tab order comes last, as it needs the controls to exist. The constructor connects the
// handlers only afterwards, so the first values set here run none of them.
void TMain::BuildLayout() {
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QStringLiteral("Tessaly"));
  // A fixed dialog frame: the user can neither resize nor maximise the window.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  BuildRecipeBox();
  BuildTypeGroups();
  BuildPanels();
  BuildPriceBoxes();
  BuildButtons();
  SetTabOrder();
}

void TMain::BuildRecipeBox() {
  rtg = MakeGroupBox(this, "rtg", "Рецепт"_cp1251, QRect(5, 5, 226, 71));
  rtl = Placed(new DropDownList(rtg), "rtl", 5, 20, 216, 20);
  // The list has no label of its own, so the group's title names it for a screen reader.
  rtl->setAccessibleName(rtg->title());
  s1p = MakeField(rtg, "s1p", kFieldMaximum, QRect(175, 46, 46, 20));
  s1p_l =
      MakeLabel(rtg, "s1p_l", "Цена одной единицы продукта:"_cp1251, QRect(10, 45, 161, 21), s1p);
}

void TMain::BuildTypeGroups() {
  // An option's position is its value: the window passes the index to PackTypeAt, and to
  // CraftTypeAt for ctg, and gives it to the settings as the stored choice. Reordering the
  // captions would change what a stored index means.
  ptg = Placed(new RadioGroup("Тип упаковки"_cp1251,
                              {"Без упаковки"_cp1251, PackOption(PackType::PacksOf300),
                               PackOption(PackType::PacksOf1000)},
                              this),
               "ptg", 5, 80, 226, 96);
  ptg->SetItemIndex(0);
  ctg = Placed(new RadioGroup("Тип крафта"_cp1251,
                              {"Из определенного кол-ва материалов"_cp1251,
                               "С кристаллизацией опред. предмета"_cp1251},
                              this),
               "ctg", 5, 180, 226, 71);
  ctg->SetItemIndex(0);
}

void TMain::BuildPanels() {
  // Both panels start at the same corner, and ctgClick shows one while hiding the other. The
  // second may be 486 wide because the price boxes beside it end at y 251.
  t1g = MakePanel(this, "t1g", QRect(5, 255, 226, 56));
  t1_m = Placed(new DropDownList(t1g), "t1_m", 120, 5, 101, 20);
  t1_m->AddItem("Crystal");
  // The ore must stay at index 1: rtlChange rewrites that entry's text with the ore title of the
  // chosen recipe.
  t1_m->AddItem("Soul Ore");
  t1_m->SetItemIndex(0);
  t1_m_l = MakeLabel(t1g, "t1_m_l", "Материал:"_cp1251, QRect(10, 5, 61, 21), t1_m);
  t1_c = MakeField(t1g, "t1_c", kFieldMaximum, QRect(170, 30, 51, 20));
  t1_c_l = MakeLabel(t1g, "t1_c_l", "Количество:"_cp1251, QRect(10, 30, 71, 21), t1_c);

  t2g = MakePanel(this, "t2g", QRect(5, 255, 486, 56));
  t2_i = Placed(new DropDownList(t2g), "t2_i", 65, 5, 206, 20);
  t2_i_l = MakeLabel(t2g, "t2_i_l", "Предмет:"_cp1251, QRect(10, 5, 56, 21), t2_i);
  t2_c = MakeField(t2g, "t2_c", kFieldMaximum, QRect(345, 5, 31, 20));
  t2_c->SetValue(1);
  t2_c_l =
      MakeLabel(t2g, "t2_c_l", "Количество:"_cp1251, QRect(275, 5, 66, 21), t2_c, Qt::AlignRight);
  // The item price has a maximum of its own; the window's other number fields share kFieldMaximum.
  t2_p = MakeField(t2g, "t2_p", kItemPriceMaximum, QRect(430, 5, 51, 20));
  t2_p_l =
      MakeLabel(t2g, "t2_p_l", "Цена (к):"_cp1251, QRect(375, 5, 51, 21), t2_p, Qt::AlignRight);
  t2_c2 = MakeField(t2g, "t2_c2", kFieldMaximum, QRect(140, 30, 51, 20));
  t2_c2_l =
      MakeLabel(t2g, "t2_c2_l", "Количество кристаллов:"_cp1251, QRect(10, 30, 126, 21), t2_c2);

  // Each panel is named by its craft type, which tells its two "Количество:" fields apart.
  t1g->setAccessibleName(ctg->Option(0)->text());
  // Replaces the plain name that MakeLabel gave the field, so it must come after the label is
  // made.
  t1_c->setAccessibleName(AccessibleLabel(t1g->accessibleName(), t1_c_l->text()));
  t2g->setAccessibleName(ctg->Option(1)->text());
  t2_c->setAccessibleName(AccessibleLabel(t2g->accessibleName(), t2_c_l->text()));

  // The panel of craft type 0 until the loading shows the stored one.
  t2g->hide();
}

void TMain::BuildPriceBoxes() {
  cpg = MakeGroupBox(this, "cpg", "Цены на кристаллы"_cp1251, QRect(235, 5, 126, 146));
  // The array index is the grade, the same index that ConnectHandlers turns into a setting and
  // GatheredEntries copies by.
  crystalPrices = MakeGradeFields(cpg, 'c');
  rpg = MakeGroupBox(this, "rpg", "Цены на Rope of Magic"_cp1251, QRect(365, 5, 126, 146));
  ropePrices = MakeGradeFields(rpg, 'r');

  mpg = MakeGroupBox(this, "mpg", "Цены на материалы"_cp1251, QRect(235, 155, 256, 46));
  o1p = MakeField(mpg, "o1p", kFieldMaximum, QRect(70, 20, 51, 20));
  // The pointer is not kept, since nothing changes this label later; the group owns it.
  MakeLabel(mpg, "o1p_l", "Soul Ore", QRect(10, 20, 51, 21), o1p);
  o2p = MakeField(mpg, "o2p", kFieldMaximum, QRect(200, 20, 51, 20));
  MakeLabel(mpg, "o2p_l", "Spirit Ore", QRect(140, 20, 51, 21), o2p);

  opg = MakeGroupBox(this, "opg", "Другие расходы"_cp1251, QRect(235, 205, 256, 46));
  t1p = MakeField(opg, "t1p", kFieldMaximum, QRect(70, 20, 51, 20));
  MakeLabel(opg, "t1p_l", "Дорога"_cp1251, QRect(10, 20, 51, 21), t1p);
}

void TMain::BuildButtons() {
  b_calc = Placed(new QPushButton(UiText("Расчет"), this), "b_calc", 5, 316, 101, 26);
  spSkinStdLabel1 =
      MakeLabel(this, "spSkinStdLabel1", "Версия 2.0. Tessaly, свободная версия"_cp1251,
                QRect(115, 315, 266, 21), nullptr, Qt::AlignHCenter);
  b_quit = Placed(new QPushButton(UiText("Выход"), this), "b_quit", 390, 316, 101, 25);
}

// The chain holds the radio buttons themselves, not their groups. Controls of the hidden panel
// keep their place in it, and Tab passes over them until the panel is shown.
void TMain::SetTabOrder() {
  std::vector<QWidget*> order = {rtl, s1p, o1p, o2p};
  order.insert(order.end(), crystalPrices.begin(), crystalPrices.end());
  order.push_back(t1p);
  for (int k = 0; k < ctg->Count(); ++k) order.push_back(ctg->Option(k));
  order.insert(order.end(), {t1_m, t1_c, b_calc, b_quit, t2_i, t2_c2, t2_p, t2_c});
  for (int k = 0; k < ptg->Count(); ++k) order.push_back(ptg->Option(k));
  order.insert(order.end(), ropePrices.begin(), ropePrices.end());
  // Links neighbours from the front, rtl to s1p, then s1p to o1p. Each call puts the second
  // control right after the first, so linking the pairs in another order could break links already
  // made.
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

}  // namespace tessaly
