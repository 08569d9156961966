// The start-up: the fatal messages that end it, and a loading failure that only cuts it short.
#include <gtest/gtest.h>
#include <QLineEdit>

#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

// One way to keep the program from starting. `files` names the fixtures copied into the folder,
// `spoil` then alters that folder and may be null where a missing file is enough, and `message` is
// the whole UTF-8 text expected in the box. `title` becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct FatalCase {
  const char* title;
  std::vector<const char*> files;
  std::function<void(const WorkingFolder&)> spoil;
  const char* message;
};

const char* const kConfigMissing = "Файл config.xml необходимый для работы программы, не найден.";
const char* const kConfigNoData =
    "Файл config.xml не содержит в себе необходимых для работы программы данных.";

class FatalStartup : public ::testing::TestWithParam<FatalCase> {};

// Spoils the folder first, then notes the state of config.xml, and only then starts the program,
// so that the comparison at the end covers the program's own doing. The answering user must exist
// before the program is made: a modal box opened in the constructor holds it until somebody
// answers.
TEST_P(FatalStartup, ShowsOnlyTheFirstMessageAndEndsWithoutWritingConfig) {
  const FatalCase& c = GetParam();
  WorkingFolder folder(c.files);
  if (c.spoil) c.spoil(folder);
  // False for a directory too, so ConfigIsAFolder counts as having no config and the later check
  // expects that no regular file has taken its place.
  const bool hadConfig = std::filesystem::is_regular_file(folder.Path("config.xml"));
  const std::string configBefore = hadConfig ? folder.Read("config.xml") : "";
  ModalAnswerer user;
  user.boxAnswer = ModalAnswerer::BoxAnswer::PressEnter;

  RunningProgram program;

  EXPECT_FALSE(program.started);
  // Exactly one box means the first failure ends the start: NoFileAtAll lacks three files, yet
  // only config.xml may be reported. ASSERT stops here because the next lines index boxes[0].
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Error");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(user.boxes[0].text, U(c.message));
  EXPECT_EQ(user.boxes[0].buttonCount, 1);
  EXPECT_TRUE(user.boxes[0].okIsDefaultAndEscape);
  EXPECT_FALSE(program.Main().isVisible());
  // Catches a config.xml that was created where none was, as well as one that was removed.
  EXPECT_EQ(std::filesystem::is_regular_file(folder.Path("config.xml")), hadConfig);
  if (hadConfig) {
    EXPECT_EQ(folder.Read("config.xml"), configBefore);
  }
}

// Each case breaks one thing and leaves the other files as their fixtures have them, except
// NoFileAtAll, whose empty list copies nothing. The last argument names each test by its title
// instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Messages, FatalStartup,
    ::testing::Values(
        FatalCase{"NoFileAtAll", {}, nullptr, kConfigMissing},
        FatalCase{"RecipesMissing",
                  {"config.xml", "items.xml"},
                  nullptr,
                  "Файл recipes.xml необходимый для работы программы, не найден."},
        FatalCase{"ItemsMissing",
                  {"config.xml", "recipes.xml"},
                  nullptr,
                  "Файл items.xml необходимый для работы программы, не найден."},
        FatalCase{
            "ConfigIsAFolder",
            {"recipes.xml", "items.xml"},
            [](const WorkingFolder& f) { std::filesystem::create_directory(f.Path("config.xml")); },
            kConfigMissing},
        FatalCase{"ConfigWithoutChoices",
                  {"config.xml", "recipes.xml", "items.xml"},
                  [](const WorkingFolder& f) {
                    // Only the choices are emptied; the prices still hold a value, so this shows
                    // that one filled section does not make up for the other.
                    f.Write("config.xml",
                            "<config></config>\r\n<prices><travel>1</travel></prices>\r\n");
                  },
                  kConfigNoData},
        FatalCase{"ConfigWithoutPrices",
                  {"config.xml", "recipes.xml", "items.xml"},
                  [](const WorkingFolder& f) {
                    // The reverse of the case above: a choice is present and the prices are empty,
                    // with the same message expected.
                    f.Write("config.xml",
                            "<config><recipe>0</recipe></config>\r\n<prices></prices>\r\n");
                  },
                  kConfigNoData},
        FatalCase{"RecipesWithoutRecipe",
                  {"config.xml", "recipes.xml", "items.xml"},
                  [](const WorkingFolder& f) { f.Write("recipes.xml", "<recipes></recipes>\r\n"); },
                  "Файл recipes.xml не содержит в себе необходимых для работы программы данных."},
        FatalCase{"ItemsWithoutItem",
                  {"config.xml", "recipes.xml", "items.xml"},
                  [](const WorkingFolder& f) { f.Write("items.xml", "<items>\r\n</items>\r\n"); },
                  "Файл items.xml не содержит в себе необходимых для работы программы данных."}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.title); });

// Adds nothing to ProgramTest but the suite's name; each test gets a new object, and with it a new
// folder with the three default fixtures.
class Startup : public ProgramTest {};

TEST_F(Startup, LoadsSettingsCataloguesAndChoices) {
  Start();
  TMain& main = Main();
  EXPECT_TRUE(user.boxes.empty());
  EXPECT_EQ(main.windowTitle(), "Tessaly");
  EXPECT_EQ(main.size(), QSize(496, 342));
  // Equal limits mean the user cannot resize the window.
  EXPECT_EQ(main.minimumSize(), main.maximumSize());

  auto* rtl = Named<DropDownList>(main, "rtl");
  // Must hold before the entries are read by index below.
  ASSERT_EQ(rtl->count(), 3);
  EXPECT_EQ(rtl->itemText(0), " Soulshot: d Grade");
  EXPECT_EQ(rtl->itemText(1), U(" Заряд духа: c Grade"));
  EXPECT_EQ(rtl->currentIndex(), 0);
  EXPECT_EQ(Named<QLineEdit>(main, "s1p")->text(), "7");
  EXPECT_EQ(Named<QLineEdit>(main, "t1_c")->text(), "1000");
  EXPECT_EQ(Named<QLineEdit>(main, "c5p")->text(), "500");
  EXPECT_EQ(Named<QLineEdit>(main, "r1p")->text(), "2000");
  EXPECT_EQ(Named<QComboBox>(main, "t1_m")->itemText(1), "Soul Ore");
  // The first item of grade d is chosen: its price and crystals fill the item fields.
  EXPECT_EQ(Named<QComboBox>(main, "t2_i")->currentText(), U("Короткий меч"));
  EXPECT_EQ(Named<QLineEdit>(main, "t2_p")->text(), "1");
  EXPECT_EQ(Named<QLineEdit>(main, "t2_c2")->text(), "16");
}

// A number that is no number stops the loading; the window comes up with what was loaded, and
// the settings file is left as the user had it.
TEST_F(Startup, FailureInLoadingIsReportedAndTheWindowComesUpWithWhatWasLoaded) {
  // The element stays well formed and only its number is bad, so the failure comes from converting
  // the value, not from reading the file's structure.
  folder.Edit("config.xml", "<travel>500</travel>", "<travel>5x</travel>");
  // Start asserts `started`, so this also shows that a failure in loading, unlike the fatal cases,
  // does not count as a failed start.
  Start();
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].caption, "Tessaly");
  EXPECT_EQ(user.boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(user.boxes[0].text, "'5x' is not a valid integer value.");
  TMain& main = Main();
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(Named<QLineEdit>(main, "o2p")->text(), "12");  // loaded before the failure
  EXPECT_EQ(Named<QLineEdit>(main, "c1p")->text(), "0");   // never reached
  EXPECT_EQ(Named<QComboBox>(main, "rtl")->count(), 0);
  // Unequal hidden states mean exactly one of the two is shown, even though the loading was cut
  // short.
  EXPECT_NE(Named<QWidget>(main, "t1g")->isHidden(), Named<QWidget>(main, "t2g")->isHidden());
}

}  // namespace
}  // namespace tessaly::test
