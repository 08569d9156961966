// Closing the main window: the save, a save that fails and what the user answers then, a folder
// where config.xml cannot be written, and the save after a cut-short loading.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <cstring>
#include <filesystem>

#include "calc/entry_codes.h"
#include "mounted_folder.h"
#include "shell/common/qt_text.h"
#include "shell/controls/radio_group.h"
#include "shell_test_support.h"
#include "system_errors.h"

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

const char* const kRetry = "Повторить";
const char* const kCloseWithoutSaving = "Закрыть без сохранения";
const char* const kStay = "Отмена";

// The box of a failed save: the default error handler's, with the question what to do now.
void ExpectFailedSaveBox(const SeenBox& box, const std::filesystem::path& file) {
  EXPECT_EQ(box.caption, "Tessaly");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  const QString start = QStringLiteral("Cannot create file \"%1\". ").arg(PathText(file));
  EXPECT_TRUE(box.text.startsWith(start)) << box.text.toStdString();
  EXPECT_TRUE(box.text.endsWith(QLatin1Char('.'))) << box.text.toStdString();
  EXPECT_TRUE(box.informative.startsWith(U("Настройки не сохранены.")))
      << box.informative.toStdString();
  // In the order of the platform's button box.
  QStringList buttons = box.buttons;
  buttons.sort();
  QStringList wanted{U(kRetry), U(kCloseWithoutSaving), U(kStay)};
  wanted.sort();
  EXPECT_EQ(buttons, wanted);
  EXPECT_EQ(box.defaultButton, U(kStay));
  EXPECT_EQ(box.escapeButton, U(kStay));
}

// The save cannot replace config.xml (a folder took its place): the failure is reported, the
// window stays open, and once the file can be written the next close saves.
class Closing : public ProgramTest {};

TEST_F(Closing, FailedSaveKeepsTheWindowOpenAndTheNextCloseSaves) {
  Start();
  Retype(Named<QLineEdit>(Main(), "t1p"), "654");
  std::filesystem::remove(folder.Path("config.xml"));
  std::filesystem::create_directory(folder.Path("config.xml"));

  Click(Named<QPushButton>(Main(), "b_quit"));  // the box closed unanswered: the close is abandoned

  ASSERT_EQ(user.boxes.size(), 1u);
  ExpectFailedSaveBox(user.boxes[0], folder.Path("config.xml"));
  EXPECT_TRUE(Main().isVisible());
  EXPECT_EQ(Named<QLineEdit>(Main(), "t1p")->text(), "654");

  std::filesystem::remove(folder.Path("config.xml"));
  Main().windowHandle()->close();
  EXPECT_EQ(user.boxes.size(), 1u);
  EXPECT_FALSE(Main().isVisible());
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "travel"}), 654);
}

// The path and the system's reason read as the system wrote them, in a folder named in Russian.
TEST(CloseMessage, NamesAFolderOfCyrillicName) {
  WorkingFolder outer;
  const std::filesystem::path inner = outer.Path("Цены игрока");
  std::filesystem::create_directory(inner);
  for (const char* name : {"config.xml", "recipes.xml", "items.xml"}) {
    std::filesystem::copy_file(outer.Path(name), inner / name);
  }
  std::filesystem::current_path(inner);
  ModalAnswerer user;
  user.choices << U(kCloseWithoutSaving);
  RunningProgram program;
  ASSERT_TRUE(program.started);
  std::filesystem::remove(inner / "config.xml");
  std::filesystem::create_directory(inner / "config.xml");

  Click(Named<QPushButton>(program.Main(), "b_quit"));

  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text, QStringLiteral("Cannot create file \"%1\". %2.")
                                    .arg(PathText(inner / "config.xml"), ToQt(FolderAsFileText())));
  EXPECT_FALSE(program.Main().isVisible());
}

// config.xml cannot be written: its folder is read-only, or the disk is full. Root ignores the
// mode bits, so the folder is mounted so.
struct LockedCase {
  const char* title;
  bool fullDisk;  // else a read-only folder
  const char* answer;
  bool writableBeforeAnswer;
  bool ends;
};

class LockedFolder : public ::testing::TestWithParam<LockedCase> {};

TEST_P(LockedFolder, StartSaysSoAndTheCloseDoesWhatTheAnswerSays) {
  const LockedCase& c = GetParam();
  WorkingFolder folder;
  const std::string before = folder.Read("config.xml");
  MountedFolder mount = c.fullDisk ? MountedFolder::Full(folder.Path(""), 64 * 1024)
                                   : MountedFolder::ReadOnly(folder.Path(""));
  if (!mount.mounted()) GTEST_SKIP() << "no mount to make the folder so: " << mount.whyNot;
  std::vector<std::filesystem::path> entries;  // as the program has started
  ModalAnswerer user;
  user.onShown = [&](QWidget& modal) {
    if (static_cast<QMessageBox&>(modal).buttons().size() != 3) return;
    // As the question is asked, the old file is whole and nothing was left beside it.
    EXPECT_EQ(folder.Read("config.xml"), before);
    EXPECT_EQ(std::vector<std::filesystem::path>(
                  std::filesystem::directory_iterator(folder.Path("")), {}),
              entries);
    if (c.writableBeforeAnswer) mount.MakeWritable();
  };
  RunningProgram program;
  ASSERT_TRUE(program.started);
  entries = {std::filesystem::directory_iterator(folder.Path("")), {}};
  // A read-only folder is told before a price is typed, in one box with what becomes of the
  // history there; a full disk only shows at the save, and the history that had no room tells
  // its own.
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Tessaly");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(user.boxes[0].okIsDefaultAndEscape);
  if (c.fullDisk) {
    EXPECT_EQ(user.boxes[0].text,
              U("Историю цен негде записать: на диске нет места. История цен в этот раз не "
                "ведётся."));
  } else {
    EXPECT_EQ(user.boxes[0].text,
              QStringLiteral("Cannot create file \"%1\". %2.")
                  .arg(PathText(folder.Path("config.xml")), U(std::strerror(EROFS))));
    EXPECT_EQ(user.boxes[0].informative,
              U("Цены и выбор, изменённые сейчас, не удастся сохранить при выходе. История цен в "
                "этот раз не ведётся."));
  }
  user.boxes.clear();
  Retype(Named<QLineEdit>(program.Main(), "t1p"), "654");
  user.choices << U(c.answer);

  Click(Named<QPushButton>(program.Main(), "b_quit"));

  ASSERT_EQ(user.boxes.size(), 1u);
  ExpectFailedSaveBox(user.boxes[0], folder.Path("config.xml"));
  EXPECT_EQ(program.Main().isVisible(), !c.ends);
  if (c.writableBeforeAnswer) {
    EXPECT_EQ(folder.Stored("config.xml", {"prices", "travel"}), 654);
  } else {
    EXPECT_EQ(folder.Read("config.xml"), before);
  }
  if (c.ends) return;
  // Staying, the user may still leave: a later close asks again.
  user.choices << U(kCloseWithoutSaving);
  program.Main().windowHandle()->close();
  EXPECT_EQ(user.boxes.size(), 2u);
  EXPECT_FALSE(program.Main().isVisible());
  EXPECT_EQ(folder.Read("config.xml"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LockedFolder,
    ::testing::Values(LockedCase{"ReadOnlyCloseWithoutSaving", false, kCloseWithoutSaving, false,
                                 true},
                      LockedCase{"ReadOnlyStay", false, kStay, false, false},
                      LockedCase{"ReadOnlyRetryOnceWritable", false, kRetry, true, true},
                      LockedCase{"FullDiskStay", true, kStay, false, false},
                      LockedCase{"FullDiskRetryWithRoom", true, kRetry, true, true}),
    [](const ::testing::TestParamInfo<LockedCase>& info) { return std::string(info.param.title); });

// A disk with room for the save of config.xml and not for a price history: the history that could
// not be begun gives back what it took, and the close saves.
TEST(FullDisk, AHistoryWithoutRoomLeavesTheRoomTheCloseNeeds) {
  WorkingFolder folder;
  constexpr std::uintmax_t kPage = 4096;
  std::uintmax_t used = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path("")))
    used += (entry.file_size() + kPage - 1) / kPage * kPage;
  MountedFolder mount = MountedFolder::Small(folder.Path(""), used + 4 * kPage);
  if (!mount.mounted()) GTEST_SKIP() << "no small file system: " << mount.whyNot;
  ModalAnswerer user;
  RunningProgram program;
  ASSERT_TRUE(program.started);
  ASSERT_EQ(user.boxes.size(), 1u);  // the history's notice
  EXPECT_EQ(user.boxes[0].text,
            U("Историю цен негде записать: на диске нет места. История цен в этот раз не "
              "ведётся."));
  Retype(Named<QLineEdit>(program.Main(), "t1p"), "654");

  Click(Named<QPushButton>(program.Main(), "b_quit"));

  EXPECT_EQ(user.boxes.size(), 1u);
  EXPECT_FALSE(program.Main().isVisible());
  EXPECT_EQ(folder.Stored("config.xml", {"prices", "travel"}), 654);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("history.sqlite")));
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
