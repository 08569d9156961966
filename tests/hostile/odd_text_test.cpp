// Files that read oddly but hold their data: the program comes up without a word, and the close
// writes config.xml back in the writer's layout.
#include "hostile_case.h"

namespace tessaly::hostile {
namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";
const std::string kNul(1, '\0');

std::function<void(const SpoiledFolder&)> WithLineEnds(const std::string& file,
                                                       const std::string& lineEnd) {
  return
      [file, lineEnd](const SpoiledFolder& folder) { folder.ReplaceEvery(file, "\r\n", lineEnd); };
}

const HostileCase kOddTexts[] = {
    {"Untouched", [](const SpoiledFolder&) {}, {kMainUp}, ConfigAfter::SavedAsSample},
    {"ByteOrderMarkInConfig",
     [](const SpoiledFolder& folder) { folder.Insert("config.xml", "", kByteOrderMark); },
     {kMainUp},
     ConfigAfter::SavedAsSample},
    {"ByteOrderMarkInItems",
     [](const SpoiledFolder& folder) { folder.Insert("items.xml", "", kByteOrderMark); },
     {kMainUp},
     ConfigAfter::SavedAsSample},
    {"LoneCarriageReturnsInConfig",
     WithLineEnds("config.xml", "\r"),
     {kMainUp},
     ConfigAfter::SavedAsSample},
    {"LoneCarriageReturnsInRecipes",
     WithLineEnds("recipes.xml", "\r"),
     {kMainUp},
     ConfigAfter::SavedAsSample},
    {"LineFeedsInConfig", WithLineEnds("config.xml", "\n"), {kMainUp}, ConfigAfter::SavedAsSample},
    // The catalogue ends inside its second item; the first still counts.
    {"NulInsideItems",
     [](const SpoiledFolder& folder) {
       folder.Insert("items.xml", "<item name=\"Elven Long Sword\">\r\n    <grade>D", kNul);
     },
     {kMainUp},
     ConfigAfter::SavedAsSample},
    {"DeclarationsAndStrayClosingTags",
     [](const SpoiledFolder& folder) {
       folder.Insert("config.xml", "</config>\r\n",
                     "<?xml-stylesheet href=\"prices.xsl\"?>\r\n</stray></tags>\r\n");
     },
     {kMainUp},
     ConfigAfter::SavedAsSample},
    // The comment becomes a top-level element of its own and is written back as one.
    {"CommentAfterTheData",
     [](const SpoiledFolder& folder) {
       folder.Insert("config.xml", "</prices>\r\n", "<!-- end -->\r\n");
     },
     {kMainUp},
     ConfigAfter::Saved},
    // A save that was cut short, as a crash of some other program leaves it: what is there is
    // read, and the next save is whole again.
    {"ConfigCutOffInsideATag",
     [](const SpoiledFolder& folder) {
       const std::string bytes = folder.Read("config.xml");
       folder.Write("config.xml", bytes.substr(0, bytes.find("</travel>") + 5));
     },
     {kMainUp},
     ConfigAfter::Saved,
     {{{"prices", "soul_ore"}, "10"}, {{"prices", "travel"}, "500"}}},
    {"UndefinedAndControlBytesInNames",
     [](const SpoiledFolder& folder) {
       folder.Replace("recipes.xml", "name=\"Soulshot\"", "name=\"Soul\x98shot\x01\x7f\xff\"");
       folder.Replace("items.xml", "name=\"Brandish\"", "name=\"\x98\x98\x98\"");
     },
     {kMainUp},
     ConfigAfter::SavedAsSample},
};

INSTANTIATE_TEST_SUITE_P(OddText, HostileData, ::testing::ValuesIn(kOddTexts), CaseName);

}  // namespace
}  // namespace tessaly::hostile
