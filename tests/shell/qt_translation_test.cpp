// Qt's own texts, which the program does not write itself, come in Russian on every system.
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "shell_test_support.h"

namespace tessaly::test {
namespace {

TEST(QtTexts, FieldMenusAndStandardButtonsAreRussian) {
  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList actions;
  for (const QAction* action : menu->actions()) {
    // The text without its mnemonic and the shortcut after the tab.
    if (!action->isSeparator())
      actions << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  }
  EXPECT_TRUE(actions.contains(U("Копировать"))) << actions.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(actions.contains(U("Вставить"))) << actions.join(QLatin1Char('|')).toStdString();

  QMessageBox box;
  box.setStandardButtons(QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), U("Отмена"));
}

}  // namespace
}  // namespace tessaly::test
