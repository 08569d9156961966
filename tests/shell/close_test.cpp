// Closing the main window: the save, a save that fails, and the save after a cut-short loading.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "calc/entry_codes.h"
#include "shell/controls/radio_group.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// Changes a few settings, closes the window the given way and gives the saved file.
std::string SavedAfterClosing(const std::function<void(TMain&)>& close) {
  WorkingFolder folder;
  ModalAnswerer user;
  RunningProgram program;
  if (!program.started) return "not started";
  Retype(Named<QLineEdit>(program.Main(), "o1p"), "11");
  Retype(Named<QLineEdit>(program.Main(), "c3p"), "333");
  Click(Named<RadioGroup>(program.Main(), "ctg")->Option(IndexOf(CraftType::CrystallisingItems)));
  Click(Named<RadioGroup>(program.Main(), "ptg")->Option(IndexOf(PackType::PacksOf1000)));
  close(program.Main());
  EXPECT_FALSE(program.Main().isVisible());
  EXPECT_TRUE(user.boxes.empty());
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "soul_ore"}), 11);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "crystal", "b"}), 333);
  EXPECT_EQ(folder.Stored("config.xml", {"config", "craft_type"}), 1);
  EXPECT_EQ(folder.Stored("config.xml", {"config", "pack_type"}), 2);
  return folder.Read("config.xml");
}

TEST(Close, TitleBarSavesAsTheQuitButtonDoes) {
  const std::string byButton =
      SavedAfterClosing([](TMain& main) { Click(Named<QPushButton>(main, "b_quit")); });
  const std::string byTitleBar =
      SavedAfterClosing([](TMain& main) { main.windowHandle()->close(); });
  EXPECT_EQ(byTitleBar, byButton);
}

// The save cannot replace config.xml (a folder took its place): the failure is reported, the
// window stays open, and once the file can be written the next close saves.
class Closing : public ProgramTest {};

TEST_F(Closing, FailedSaveKeepsTheWindowOpenAndTheNextCloseSaves) {
  Start();
  Retype(Named<QLineEdit>(Main(), "t1p"), "654");
  std::filesystem::remove(folder.Path("config.xml"));
  std::filesystem::create_directory(folder.Path("config.xml"));

  Click(Named<QPushButton>(Main(), "b_quit"));

  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Tessaly");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(user.boxes[0].text.startsWith("Cannot create file \""))
      << user.boxes[0].text.toStdString();
  EXPECT_TRUE(Main().isVisible());
  EXPECT_EQ(Named<QLineEdit>(Main(), "t1p")->text(), "654");

  std::filesystem::remove(folder.Path("config.xml"));
  Main().windowHandle()->close();
  EXPECT_EQ(user.boxes.size(), 1u);
  EXPECT_FALSE(Main().isVisible());
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "travel"}), 654);
}

// A loading cut short by a bad number leaves later boxes at their initial values; the close
// writes back only what was loaded and what the user changed, so the stored prices survive.
TEST_F(Closing, AfterAFailedLoadStoredPricesThatNeverReachedTheWindowSurvive) {
  folder.Edit("config.xml", "<travel>500</travel>", "<travel>abc</travel>");
  Start();
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text, "'abc' is not a valid integer value.");
  Retype(Named<QLineEdit>(Main(), "c2p"), "250");
  Retype(Named<QLineEdit>(Main(), "o2p"), "13");

  Click(Named<QPushButton>(Main(), "b_quit"));

  EXPECT_FALSE(Main().isVisible());
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "soul_ore"}), 10);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "spirit_ore"}), 13);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "crystal", "d"}), 100);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "crystal", "c"}), 250);
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "rope_of_magic", "s"}), 2400);
  EXPECT_EQ(folder.Stored("config.xml", {"config", "material", "count"}), 1000);
  EXPECT_EQ(folder.Stored("config.xml", {"config", "craft_type"}), 0);
  EXPECT_NE(folder.Read("config.xml").find("<travel>abc</travel>"), std::string::npos);
}

}  // namespace
}  // namespace tessaly::test
