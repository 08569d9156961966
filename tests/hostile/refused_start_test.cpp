// Files the start-up refuses: each ends the program with its one message before the main window
// comes up, and config.xml stays exactly as it was.
#include "hostile_case.h"

namespace tessaly::hostile {
namespace {

const std::string kHeader = "<?xml version=\"1.0\"?>\r\n";

std::function<void(const SpoiledFolder&)> Emptied(const std::string& file) {
  return [file](const SpoiledFolder& folder) { folder.Write(file, ""); };
}

std::function<void(const SpoiledFolder&)> FolderInPlaceOf(const std::string& file) {
  return [file](const SpoiledFolder& folder) { folder.MakeFolder(file); };
}

const HostileCase kRefusedStarts[] = {
    {.name = "EmptyConfig",
     .spoil = Emptied("config.xml"),
     .output = {FatalBox(NoData("config.xml"))},
     .config = ConfigAfter::Kept},
    {.name = "EmptyRecipes",
     .spoil = Emptied("recipes.xml"),
     .output = {FatalBox(NoData("recipes.xml"))},
     .config = ConfigAfter::Kept},
    {.name = "EmptyItems",
     .spoil = Emptied("items.xml"),
     .output = {FatalBox(NoData("items.xml"))},
     .config = ConfigAfter::Kept},
    {.name = "FolderForConfig",
     .spoil = FolderInPlaceOf("config.xml"),
     .output = {FatalBox(NotFound("config.xml"))},
     .config = ConfigAfter::Kept},
    {.name = "FolderForRecipes",
     .spoil = FolderInPlaceOf("recipes.xml"),
     .output = {FatalBox(NotFound("recipes.xml"))},
     .config = ConfigAfter::Kept},
    {.name = "FolderForItems",
     .spoil = FolderInPlaceOf("items.xml"),
     .output = {FatalBox(NotFound("items.xml"))},
     .config = ConfigAfter::Kept},
    // A comment opens an element that never closes: config becomes its descendant.
    {.name = "CommentBeforeConfig",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.Insert("config.xml", kHeader, "<!-- prices of the last run -->\r\n");
         },
     .output = {FatalBox(NoData("config.xml"))},
     .config = ConfigAfter::Kept},
    {.name = "DoctypeBeforeRecipes",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.Insert("recipes.xml", kHeader, "<!DOCTYPE recipes>\r\n");
         },
     .output = {FatalBox(NoData("recipes.xml"))},
     .config = ConfigAfter::Kept},
    // A NUL byte ends the input: here prices is never reached.
    {.name = "NulBeforePrices",
     .spoil =
         [](const SpoiledFolder& folder) { folder.Insert("config.xml", "</config>\r\n", kNul); },
     .output = {FatalBox(NoData("config.xml"))},
     .config = ConfigAfter::Kept},
    {.name = "NulFirstInItems",
     .spoil = [](const SpoiledFolder& folder) { folder.Insert("items.xml", "", kNul); },
     .output = {FatalBox(NoData("items.xml"))},
     .config = ConfigAfter::Kept},
};

INSTANTIATE_TEST_SUITE_P(RefusedStart, HostileData, ::testing::ValuesIn(kRefusedStarts), CaseName);

}  // namespace
}  // namespace tessaly::hostile
