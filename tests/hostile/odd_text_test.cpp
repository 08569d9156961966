// Files that read oddly but hold their data: the program comes up without a word, and the close
// writes config.xml back in the writer's layout.
#include "hostile_case.h"

namespace tessaly::hostile {
namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

std::function<void(const SpoiledFolder&)> WithLineEnds(const std::string& file,
                                                       const std::string& lineEnd) {
  return
      [file, lineEnd](const SpoiledFolder& folder) { folder.ReplaceEvery(file, "\r\n", lineEnd); };
}

const HostileCase kOddTexts[] = {
    {.name = "Untouched",
     .spoil = [](const SpoiledFolder&) {},
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "ByteOrderMarkInConfig",
     .spoil = [](const SpoiledFolder& folder) { folder.Insert("config.xml", "", kByteOrderMark); },
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "ByteOrderMarkInItems",
     .spoil = [](const SpoiledFolder& folder) { folder.Insert("items.xml", "", kByteOrderMark); },
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "LoneCarriageReturnsInConfig",
     .spoil = WithLineEnds("config.xml", "\r"),
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "LoneCarriageReturnsInRecipes",
     .spoil = WithLineEnds("recipes.xml", "\r"),
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "LineFeedsInConfig",
     .spoil = WithLineEnds("config.xml", "\n"),
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    // The catalogue ends inside its second item; the first still counts.
    {.name = "NulInsideItems",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.Insert("items.xml", "<item name=\"Elven Long Sword\">\r\n    <grade>D", kNul);
         },
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "DeclarationsAndStrayClosingTags",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.Insert("config.xml", "</config>\r\n",
                         "<?xml-stylesheet href=\"prices.xsl\"?>\r\n</stray></tags>\r\n");
         },
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    // The comment becomes a top-level element of its own and is written back as one.
    {.name = "CommentAfterTheData",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.Insert("config.xml", "</prices>\r\n", "<!-- end -->\r\n");
         },
     .output = {kMainUp},
     .config = ConfigAfter::Saved},
    // A save that was cut short, as a crash of some other program leaves it: what is there is
    // read, and the next save is whole again.
    {.name = "ConfigCutOffInsideATag",
     .spoil =
         [](const SpoiledFolder& folder) {
           const std::string bytes = folder.Read("config.xml");
           folder.Write("config.xml", bytes.substr(0, bytes.find("</travel>") + 5));
         },
     .output = {kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"prices", "soul_ore"}, "10"}, {{"prices", "travel"}, "500"}}},
    {.name = "UndefinedAndControlBytesInNames",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.Replace("recipes.xml", "name=\"Soulshot\"", "name=\"Soul\x98shot\x01\x7f\xff\"");
           folder.Replace("items.xml", "name=\"Brandish\"", "name=\"\x98\x98\x98\"");
         },
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
};

INSTANTIATE_TEST_SUITE_P(OddText, HostileData, ::testing::ValuesIn(kOddTexts), CaseName);

}  // namespace
}  // namespace tessaly::hostile
