// The price history in the running program: what each price's change records and when, the
// window opened from the main window and the overview, the figures of now beside the recorded
// ones, and a history file that cannot serve, which never costs a price.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "added_windows_test.h"
#include "base/cp1251.h"
#include "calc/overview_rows.h"
#include "file_bytes.h"
#include "history/history_messages.h"
#include "history_file.h"
#include "overview_actions.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/history/form_history.h"
#include "shell/history/history_series.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// The fixture's prices: thirteen price settings and the selling prices of two recipes.
constexpr int kPricesInForce = 15;

class HistoryWiring : public AddedWindowsTest {
 protected:
  void Close() {
    Main().close();
    program.reset();
  }

  std::string File() const { return folder.Path("history.sqlite").string(); }
  int Count(const char* table) const {
    return std::stoi(SqlText(File(), std::string("SELECT count(*) FROM ") + table));
  }
  // The prices of the latest event, "key=value" in the order recorded, UTF-8.
  std::string LastEvent() const {
    return Cp1251ToUtf8(SqlText(
        File(),
        "SELECT group_concat(price, ' ') FROM (SELECT k.key || '=' || c.value AS price FROM "
        "price_change c JOIN price_key k ON k.id = c.price_key WHERE c.event = (SELECT max(id) "
        "FROM event) ORDER BY c.id)"));
  }
  // The history notices the user was shown.
  std::vector<SeenBox> Notices() const {
    std::vector<SeenBox> notices;
    for (const SeenBox& box : user.boxes) {
      if (box.text.startsWith(U("Файл истории цен"))) notices.push_back(box);
    }
    return notices;
  }

  void InOverview(const std::function<void(TOverview&)>& act) {
    ModalVisitor<TOverview> visitor([&](TOverview& overview) {
      Named<QComboBox>(overview, "o_grade")->setCurrentIndex(0);  // every grade
      act(overview);
    });
    ASSERT_TRUE(Activate(Main()));
    QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(visitor.visits, 1);
  }
};

void SelectRow(TOverview& overview, const char* name) {
  auto* table = Named<QTableView>(overview, "o_table");
  table->setCurrentIndex(table->model()->index(RowOf(overview, name), 0));
}

// Picks the menu's entry of this text by keys as soon as the table shows the menu.
class MenuPicker {
 public:
  explicit MenuPicker(const QString& entry) {
    QObject::connect(&timer_, &QTimer::timeout, [this, entry] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr || !menu->isVisible()) return;
      timer_.stop();
      for (QAction* action : menu->actions()) {
        entries << action->text();
        QTest::keyClick(menu, Qt::Key_Down);
        if (action->text() == entry) break;
      }
      QTest::keyClick(menu, Qt::Key_Return);
    });
    timer_.start(5);
  }
  QStringList entries;

 private:
  QTimer timer_;
};

void RightClick(TOverview& overview, const char* name) {
  auto* table = Named<QTableView>(overview, "o_table");
  const QPoint at = table->visualRect(table->model()->index(RowOf(overview, name), 0)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
  QApplication::sendEvent(table->viewport(), &event);
}

// What a history window showed: its recipe and its table, row by row, fields joined by tabs.
struct SeenHistory {
  bool modal = false;
  int recipe = -1;
  QStringList rows;
};

SeenHistory See(THistory& window) {
  SeenHistory seen{window.isModal() && window.objectName() == QStringLiteral("History"),
                   Named<DropDownList>(window, "h_recipe")->ItemIndex(),
                   {}};
  Named<QComboBox>(window, "h_period")->setCurrentIndex(3);  // all the time
  QAbstractItemModel* table = Named<QTableView>(window, "h_table")->model();
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList fields;
    for (int column = 0; column < table->columnCount(); ++column) {
      fields << table->index(row, column).data().toString();
    }
    seen.rows << fields.join(QLatin1Char('\t'));
  }
  return seen;
}

TEST_F(HistoryWiring, TheFirstStartRecordsThePricesInForceOnceAsOneEvent) {
  Start();
  Close();
  EXPECT_EQ(Count("event"), 1);
  EXPECT_EQ(Count("price_change"), kPricesInForce);
  const std::string first = LastEvent();
  EXPECT_EQ(first.substr(0, 31), "prices/soul_ore=10 prices/spiri");
  EXPECT_NE(first.find("prices/soulshot/d=7 prices/Заряд_духа/c=15"), std::string::npos) << first;
  Start();
  Close();
  EXPECT_EQ(Count("event"), 1);
  EXPECT_TRUE(Notices().empty());
}

// A price stored out of its field's range takes effect as the field holds it, and is recorded
// so, as the figures of that moment are worked out at it.
TEST_F(HistoryWiring, APriceOutOfItsFieldsRangeIsRecordedAsItTakesEffect) {
  folder.Edit("config.xml", "<d>7</d>", "<d>5000000</d>");
  folder.Edit("config.xml", "<soul_ore>10</soul_ore>", "<soul_ore>-3</soul_ore>");
  Start();
  Close();
  const std::string first = LastEvent();
  EXPECT_EQ(first.substr(0, 19), "prices/soul_ore=0 p") << first;
  EXPECT_NE(first.find("prices/soulshot/d=1000000 "), std::string::npos) << first;
}

TEST_F(HistoryWiring, EachStepOfTheOverviewIsOneEventAndThePriceFieldRecordsItsPrice) {
  Start();
  InOverview([&](TOverview& overview) {
    Paste(overview, U("Soulshot\td\t12\r\nЗаряд духа\tC\t30\r\n"));
    EXPECT_EQ(Count("event"), 2);
    EXPECT_EQ(LastEvent(), "prices/soulshot/d=12 prices/Заряд_духа/c=30");
    TypePrice(overview, "Soulshot", "13");
    EXPECT_EQ(Count("event"), 3);
    EXPECT_EQ(LastEvent(), "prices/soulshot/d=13");
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Named<QTableView>(overview, "o_table"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count("event"), 5);
    EXPECT_EQ(LastEvent(), "prices/Заряд_духа/c=15 prices/soulshot/d=7");
  });
  // The main window shows the price the overview left: showing it stores and records nothing.
  EXPECT_EQ(Count("event"), 5);
}

// A recipe chosen in the main window stores its price again, as the field shows it: the paste
// that follows in the overview is still one event.
TEST_F(HistoryWiring, APasteAfterARecipeIsChosenIsOneEvent) {
  for (const char* file : {"config.xml", "recipes.xml", "items.xml"})
    folder.Write(file, ReadBytes(ExamplePath(file)));
  user.boxAnswer = ModalAnswerer::BoxAnswer::PressEnter;
  Start();
  ASSERT_TRUE(Activate(Main()));
  Named<DropDownList>(Main(), "rtl")->setFocus();
  QTest::keyClick(Named<DropDownList>(Main(), "rtl"), Qt::Key_Down);
  ASSERT_EQ(Named<DropDownList>(Main(), "rtl")->ItemIndex(), 1);  // Spiritshot D
  InOverview([&](TOverview& overview) {
    Paste(overview, QStringLiteral("Soulshot\tD\t9\nSpiritshot\tD\t20"));
    QTest::keyClick(&overview, Qt::Key_Escape);
  });
  Close();
  EXPECT_EQ(Count("event"), 2);
  EXPECT_EQ(LastEvent(), "prices/soulshot/d=9 prices/spiritshot/d=20");
}

// A price typed into the price field is stored at each keystroke, but recorded once its typing
// is over (the field loses the focus, the history window opens, the program closes): "125" is
// one change, not 0, 1, 12 and 125.
TEST_F(HistoryWiring, ATypedPriceIsOneChangeRecordedWhenItsTypingEnds) {
  Start();
  auto* price = Named<QLineEdit>(Main(), "s1p");
  Retype(price, QStringLiteral("125"));
  EXPECT_EQ(Count("event"), 1);         // the prices in force at the first start
  QTest::keyClick(price, Qt::Key_Tab);  // on to the next field
  EXPECT_EQ(Count("event"), 2);
  EXPECT_EQ(LastEvent(), "prices/soulshot/d=125");
  // Typed again, then the history window opens on it, or the program closes.
  Retype(price, QStringLiteral("13"));
  SeenHistory seen;
  ModalVisitor<THistory> visitor([&](THistory& window) { seen = See(window); });
  QTest::keyClick(&Main(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_EQ(visitor.visits, 1);
  EXPECT_EQ(LastEvent(), "prices/soulshot/d=13");
  ASSERT_FALSE(seen.rows.isEmpty());
  // The newest row first.
  EXPECT_TRUE(seen.rows.front().contains(QStringLiteral("\t13\t")))
      << seen.rows.front().toStdString();
  Retype(price, QStringLiteral("9"));
  Close();
  EXPECT_EQ(Count("event"), 4);
  EXPECT_EQ(LastEvent(), "prices/soulshot/d=9");
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "soulshot", "d"}), 9);
}

TEST_F(HistoryWiring, TheCloseRecordsTheMaterialPricesChangedAfterTheyAreSaved) {
  const std::string original = folder.Read("config.xml");
  Start();
  Retype(Named<QLineEdit>(Main(), "o1p"), QStringLiteral("11"));
  Retype(Named<QLineEdit>(Main(), "c3p"), QStringLiteral("333"));
  Retype(Named<QLineEdit>(Main(), "t1p"), QStringLiteral("500"));  // as it was
  EXPECT_EQ(Count("event"), 1);                                    // typed, not yet saved
  // A close whose save fails records nothing; the next one saves and records.
  std::filesystem::remove(folder.Path("config.xml"));
  std::filesystem::create_directory(folder.Path("config.xml"));
  user.choices = QStringList{U("Отмена")};
  Main().close();
  ASSERT_TRUE(Main().isVisible());
  EXPECT_EQ(Count("event"), 1);
  std::filesystem::remove(folder.Path("config.xml"));
  folder.Write("config.xml", original);
  Close();
  EXPECT_EQ(Count("event"), 2);
  EXPECT_EQ(LastEvent(), "prices/soul_ore=11 prices/crystal/b=333");
}

TEST_F(HistoryWiring, CtrlHOpensTheWindowOnTheChosenRecipe) {
  Start();
  EXPECT_TRUE(Named<QWidget>(Main(), "rtg")->toolTip().contains(QStringLiteral("Ctrl+H")));
  Named<DropDownList>(Main(), "rtl")->SetItemIndex(1);
  SeenHistory seen;
  ModalVisitor<THistory> visitor([&](THistory& window) { seen = See(window); });
  QTest::keyClick(&Main(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(visitor.visits, 1);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.recipe, 1);
  ASSERT_EQ(seen.rows.size(), 1);  // the first start
  EXPECT_TRUE(seen.rows[0].contains(QStringLiteral("\t15\t"))) << seen.rows[0].toStdString();
}

TEST_F(HistoryWiring, TheOverviewOpensItForTheSelectedRowByButtonAndByMenu) {
  Start();
  std::vector<SeenHistory> seen;
  ModalVisitor<THistory> windows([&](THistory& window) { seen.push_back(See(window)); });
  QStringList entries;
  InOverview([&](TOverview& overview) {
    SelectRow(overview, "Заряд духа");
    Click(Named<QPushButton>(overview, "b_history"));
    MenuPicker picker(U("История…"));
    RightClick(overview, "Blessed Spiritshot");
    entries = picker.entries;
  });
  EXPECT_EQ(entries, (QStringList{U("План закупки…"), U("История…")}));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].modal);
  EXPECT_EQ(seen[0].recipe, 1);
  EXPECT_EQ(seen[1].recipe, 2);
}

// Soulshot takes the D crystal, typed in the main window and recorded only at close.
TEST_F(HistoryWiring, TheLastPointIsTheOverviewsRowWhenAMaterialPriceChanged) {
  Start();
  Retype(Named<QLineEdit>(Main(), "c1p"), QStringLiteral("130"));
  OverviewRow overviewRow;
  InOverview([&](TOverview& overview) { overviewRow = overview.Model().Row(0); });
  SeenHistory seen;
  ModalVisitor<THistory> visitor([&](THistory& window) { seen = See(window); });
  ASSERT_TRUE(Activate(Main()));
  QTest::keyClick(&Main(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_EQ(seen.rows.size(), 2);
  const char separator = UserDecimalSeparator();
  const QStringList now = seen.rows[0].split(QLatin1Char('\t'));  // the newest first
  EXPECT_EQ(now, (QStringList{U("сейчас"), QStringLiteral("7"),
                              MoneyText(overviewRow.UnitCost, separator),
                              QString::number(overviewRow.BreakEvenPrice),
                              MoneyText(overviewRow.UnitProfit, separator)}));
  EXPECT_NE(seen.rows[1].split(QLatin1Char('\t')).value(4), now.value(4));
  EXPECT_EQ(Count("event"), 1);  // shown, not recorded
}

// The same changes with and without a history file that cannot serve leave the same config.xml.
std::string AfterChanges(WorkingFolder& folder) {
  RunningProgram program;
  if (!program.started) return "not started";
  Retype(Named<QLineEdit>(program.Main(), "o1p"), QStringLiteral("11"));
  Retype(Named<QLineEdit>(program.Main(), "s1p"), QStringLiteral("9"));
  program.Main().close();
  EXPECT_FALSE(program.Main().isVisible());
  return folder.Read("config.xml");
}

TEST_F(HistoryWiring, AFileOfRandomBytesIsSetAsideAndANewHistoryBegun) {
  const std::string withoutHistory = AfterChanges(folder);
  WorkingFolder other;
  std::string bytes(8192, '\0');
  for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7919 % 251);
  other.Write("history.sqlite", bytes);
  user.boxes.clear();
  EXPECT_EQ(AfterChanges(other), withoutHistory);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].caption, QStringLiteral("Tessaly"));
  EXPECT_EQ(Notices()[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(Notices()[0].text.startsWith(
      U("Файл истории цен history.sqlite повреждён. Он сохранён под именем "
        "history.sqlite.broken-")))
      << Notices()[0].text.toStdString();
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(other.Path(""))) {
    if (entry.path().filename().string().starts_with("history.sqlite.broken-")) {
      ++aside;
      EXPECT_EQ(ReadBytes(entry.path()), bytes);
    }
  }
  EXPECT_EQ(aside, 1);
}

// Another program holds the history file, its own transaction open.
class Lock {
 public:
  explicit Lock(const std::string& fileName) {
    EXPECT_EQ(sqlite3_open(fileName.c_str(), &other_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~Lock() {
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  sqlite3* other_ = nullptr;
};

TEST_F(HistoryWiring, AFileLockedAtTheStartIsToldOnceAndTheRunGoesOnWithoutHistory) {
  const std::string withoutHistory = AfterChanges(folder);
  WorkingFolder other;
  std::filesystem::copy_file(File(), other.Path("history.sqlite"));
  const Lock lock(other.Path("history.sqlite").string());
  EXPECT_EQ(AfterChanges(other), withoutHistory);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].text, ToQt(LockedMessage("history.sqlite")));
}

TEST_F(HistoryWiring, AFileLockedInTheRunIsToldOnceAndRecordingStops) {
  Start();
  {
    const Lock lock(File());
    Retype(Named<QLineEdit>(Main(), "s1p"), QStringLiteral("9"));
    QTest::keyClick(Named<QLineEdit>(Main(), "s1p"), Qt::Key_Tab);  // the typing ends
  }
  Retype(Named<QLineEdit>(Main(), "s1p"), QStringLiteral("8"));
  Close();
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].text, ToQt(LockedMessage("history.sqlite")));
  EXPECT_EQ(Count("event"), 1);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "soulshot", "d"}), 8);
}

// A run changes a selling price in the overview and pastes two; the next run's history window,
// opened from the overview, shows each moment. A second passes between the moments, which the
// history tells apart by the second.
TEST_F(HistoryWiring, TheNextRunShowsThePricesOfTheLastOne) {
  Start();
  InOverview([&](TOverview& overview) {
    QTest::qWait(1100);
    TypePrice(overview, "Soulshot", "9");
    QTest::qWait(1100);
    Paste(overview, U("Soulshot\td\t12\r\nЗаряд духа\tC\t30\r\n"));
  });
  Close();
  Start();
  std::vector<SeenHistory> seen;
  ModalVisitor<THistory> windows([&](THistory& window) { seen.push_back(See(window)); });
  OverviewRow today;
  InOverview([&](TOverview& overview) {
    SelectRow(overview, "Soulshot");
    today = overview.Model().Row(0);
    Click(Named<QPushButton>(overview, "b_history"));
  });
  Close();
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_EQ(seen[0].rows.size(), 3);
  const char separator = UserDecimalSeparator();
  // The newest first.
  const QString prices[] = {QStringLiteral("12"), QStringLiteral("9"), QStringLiteral("7")};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(seen[0].rows[row].split(QLatin1Char('\t')).value(1), prices[row]) << row;
  }
  EXPECT_EQ(seen[0].rows[0].split(QLatin1Char('\t')).value(4),
            MoneyText(today.UnitProfit, separator));
}

}  // namespace
}  // namespace tessaly::test
