// The overview from the keyboard: each button has a letter of its own beside the fields' letters,
// and the keys that open the plan and the history in the main window open them here for the row
// chosen.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QTableView>
#include <QTest>

#include "added_windows_test.h"
#include "overview_actions.h"
#include "shell/controls/drop_down_list.h"
#include "shell/history/form_history.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/plan/form_plan.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// The letter after a single "&", lower-cased; none without one.
QChar Mnemonic(const QString& text) {
  // The loop stops one short of the end, so text[at + 1] can be read and a lone "&" at the end
  // counts as no letter. For "A&&B &Copy" the doubled pair is passed over and "c" comes back.
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != QLatin1Char('&')) continue;
    if (text[at + 1] == QLatin1Char('&')) {
      // Passes over the second "&" of an escaped pair. Without this step "A&&B" would be read
      // again from that "&" and give "b" as its letter.
      ++at;
      continue;
    }
    return text[at + 1].toLower();
  }
  return {};
}

class OverviewKeys : public AddedWindowsTest {
 protected:
  // The visitor has to exist before the key is pressed, since the window is visited while keyClick
  // is still running. The count checked afterwards fails the test if Ctrl+O opened nothing, when
  // act would never have run.
  void Open(const std::function<void(TOverview&)>& act) {
    ModalVisitor<TOverview> visitor([&](TOverview& overview) {
      Named<QComboBox>(overview, "o_grade")->setCurrentIndex(0);  // every grade
      act(overview);
    });
    QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(visitor.visits, 1);
  }
};

TEST_F(OverviewKeys, EveryButtonHasALetterOfItsOwnAndKeepsItsWords) {
  Start();
  QMap<QChar, QStringList> owners;  // each letter and the controls that take it
  QStringList buttons;
  Open([&](TOverview& overview) {
    // A label's letter leads to its buddy, so it is booked under the buddy's name. Labels without
    // a buddy lead nowhere and are left out.
    for (QLabel* label : overview.findChildren<QLabel*>()) {
      if (label->buddy() != nullptr)
        owners[Mnemonic(label->text())] << label->buddy()->objectName();
    }
    for (QAbstractButton* button : overview.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;  // the table's corner
      owners[Mnemonic(button->text())] << button->objectName();
    }
    for (const char* name : {"b_copy", "b_paste", "b_plan", "b_history", "b_close"}) {
      const auto* button = Named<QAbstractButton>(overview, name);
      // The "&" is dropped so that the words are compared apart from the choice of letter.
      buttons << QString(button->text()).remove(QLatin1Char('&'));
    }
  });
  // A control without a letter was booked under the null QChar that Mnemonic returns, so this key
  // must be absent.
  EXPECT_FALSE(owners.contains(QChar())) << owners.value(QChar()).join(u',').toStdString();
  for (auto letter = owners.begin(); letter != owners.end(); ++letter) {
    EXPECT_EQ(letter.value().size(), 1) << letter.value().join(u',').toStdString();
  }
  EXPECT_EQ(buttons, (QStringList{U("Копировать"), U("Вставить цены"), U("План закупки…"),
                                  U("История…"), U("Закрыть")}));
}

TEST_F(OverviewKeys, CtrlPAndCtrlHOpenThePlanAndTheHistoryOfTheChosenRow) {
  Start();
  int planRecipe = -1;
  int historyRecipe = -1;
  int chosen = -1;
  // Both visitors are set up before Open, because the plan and the history are opened from inside
  // the overview's own visit.
  ModalVisitor<TPlan> plans(
      [&](TPlan& plan) { planRecipe = Named<DropDownList>(plan, "p_recipe")->ItemIndex(); });
  ModalVisitor<THistory> histories([&](THistory& history) {
    historyRecipe = Named<DropDownList>(history, "h_recipe")->ItemIndex();
  });
  Open([&](TOverview& overview) {
    QTableView* table = Named<QTableView>(overview, "o_table");
    const QModelIndex row = table->model()->index(RowOf(overview, "Заряд духа"), 0);
    table->setCurrentIndex(row);
    chosen = row.data(OverviewModel::RecipeRole).toInt();
    QTest::keyClick(table, Qt::Key_P, Qt::ControlModifier);
    // The plan has been open in between, so the overview must be active again before the next key
    // is sent.
    EXPECT_TRUE(Activate(overview));
    QTest::keyClick(table, Qt::Key_H, Qt::ControlModifier);
  });
  EXPECT_EQ(plans.visits, 1);
  EXPECT_EQ(histories.visits, 1);
  // If both windows had the same recipe chosen, the two checks below would pass even for a plan or
  // history opened on the main window's recipe.
  EXPECT_NE(chosen, Named<DropDownList>(Main(), "rtl")->ItemIndex());  // not the main window's
  EXPECT_EQ(planRecipe, chosen);
  EXPECT_EQ(historyRecipe, chosen);
}

}  // namespace
}  // namespace tessaly::test
