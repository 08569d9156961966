// Files the start-up refuses: each ends the program with its one message before the main window
// comes up, and config.xml stays exactly as it was.
#include "hostile_case.h"

namespace tessaly::hostile {
namespace {

const std::string kHeader = "<?xml version=\"1.0\"?>\r\n";
const std::string kNul(1, '\0');

std::function<void(const SpoiledFolder&)> Emptied(const std::string& file) {
  return [file](const SpoiledFolder& folder) { folder.Write(file, ""); };
}

std::function<void(const SpoiledFolder&)> FolderInPlaceOf(const std::string& file) {
  return [file](const SpoiledFolder& folder) { folder.MakeFolder(file); };
}

const HostileCase kRefusedStarts[] = {
    {"EmptyConfig", Emptied("config.xml"), {FatalBox(NoData("config.xml"))}, ConfigAfter::Kept},
    {"EmptyRecipes", Emptied("recipes.xml"), {FatalBox(NoData("recipes.xml"))}, ConfigAfter::Kept},
    {"EmptyItems", Emptied("items.xml"), {FatalBox(NoData("items.xml"))}, ConfigAfter::Kept},
    {"FolderForConfig",
     FolderInPlaceOf("config.xml"),
     {FatalBox(NotFound("config.xml"))},
     ConfigAfter::Kept},
    {"FolderForRecipes",
     FolderInPlaceOf("recipes.xml"),
     {FatalBox(NotFound("recipes.xml"))},
     ConfigAfter::Kept},
    {"FolderForItems",
     FolderInPlaceOf("items.xml"),
     {FatalBox(NotFound("items.xml"))},
     ConfigAfter::Kept},
    // A comment opens an element that never closes: config becomes its descendant.
    {"CommentBeforeConfig",
     [](const SpoiledFolder& folder) {
       folder.Insert("config.xml", kHeader, "<!-- prices of the last run -->\r\n");
     },
     {FatalBox(NoData("config.xml"))},
     ConfigAfter::Kept},
    {"DoctypeBeforeRecipes",
     [](const SpoiledFolder& folder) {
       folder.Insert("recipes.xml", kHeader, "<!DOCTYPE recipes>\r\n");
     },
     {FatalBox(NoData("recipes.xml"))},
     ConfigAfter::Kept},
    // A NUL byte ends the input: here prices is never reached.
    {"NulBeforePrices",
     [](const SpoiledFolder& folder) { folder.Insert("config.xml", "</config>\r\n", kNul); },
     {FatalBox(NoData("config.xml"))},
     ConfigAfter::Kept},
    {"NulFirstInItems",
     [](const SpoiledFolder& folder) { folder.Insert("items.xml", "", kNul); },
     {FatalBox(NoData("items.xml"))},
     ConfigAfter::Kept},
};

INSTANTIATE_TEST_SUITE_P(RefusedStart, HostileData, ::testing::ValuesIn(kRefusedStarts), CaseName);

}  // namespace
}  // namespace tessaly::hostile
