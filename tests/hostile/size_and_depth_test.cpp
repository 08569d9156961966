// Files far larger or deeper than any the program writes: they must neither exhaust the stack
// nor take the time limit, and config.xml must come back whole.
#include <filesystem>

#include "hostile_case.h"
#include "xml/xml_document.h"

namespace tessaly::hostile {
namespace {

constexpr int kChainDepth = 1000000;

// A chain of self-closing tags, each of which stays open: what follows nests inside it.
std::string Chain() {
  std::string chain;
  chain.reserve(4 * kChainDepth + 2);
  for (int k = 0; k < kChainDepth; ++k) chain += "<x/>";
  return chain + "\r\n";
}

void DeepChainInRecipes(const SpoiledFolder& folder) {
  folder.Insert("recipes.xml", "<grade>D</grade>\r\n", Chain());
}

// After the settings, so that they still load; the close writes the chain back with them.
void DeepChainInConfig(const SpoiledFolder& folder) {
  folder.Insert("config.xml", "</prices>\r\n", Chain());
}

// More items of one grade than a 16-bit index counts.
void SeventyThousandItems(const SpoiledFolder& folder) {
  std::string items = "<?xml version=\"1.0\"?>\r\n<items>\r\n";
  for (int k = 0; k < 70000; ++k) {
    items += "  <item name=\"Item " + std::to_string(k) + "\">\r\n    <grade>D</grade>\r\n" +
             "    <crystals>" + std::to_string(k % 1000) + "</crystals>\r\n    <price>" +
             std::to_string(k % 5000) + "</price>\r\n  </item>\r\n";
  }
  folder.Write("items.xml", items + "</items>\r\n");
}

// A name that reaches the recipe box and the price key: ten megabytes of words, so that it has
// spaces.
void HugeRecipeName(const SpoiledFolder& folder) {
  std::string name;
  while (name.size() < (10u << 20)) name += "Soulshot ";
  folder.Replace("recipes.xml", "name=\"Soulshot\"", "name=\"" + name + "\"");
}

const HostileCase kSizesAndDepths[] = {
    // An element the program never reads, in a catalogue that is never written back.
    {.name = "HugeTextInItems",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.InsertPadding("items.xml", "<item name=\"Brandish\">\r\n", "    <notes>",
                                BigMegabytes(), "</notes>\r\n");
         },
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    // The same in config.xml, which the close writes back with it.
    {.name = "HugeTextInConfig",
     .spoil =
         [](const SpoiledFolder& folder) {
           folder.InsertPadding("config.xml", "<pack_type>0</pack_type>\r\n", "  <notes>",
                                BigMegabytes(), "</notes>\r\n");
         },
     .output = {kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"prices", "travel"}, "500"}},
     .alsoCheck =
         [](const SpoiledFolder& folder) {
           EXPECT_GT(std::filesystem::file_size(folder.Path("config.xml")), BigMegabytes() << 20);
         }},
    {.name = "HugeRecipeName",
     .spoil = HugeRecipeName,
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "DeepChainInRecipes",
     .spoil = DeepChainInRecipes,
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
    {.name = "DeepChainInConfig",
     .spoil = DeepChainInConfig,
     .output = {kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"prices", "travel"}, "500"}},
     .alsoCheck =
         [](const SpoiledFolder& folder) {
           // Saved whole, in a size that grows with the depth, not with its square: two lines per
           // element, each indented by at most two blanks for each indented level.
           EXPECT_LT(std::filesystem::file_size(folder.Path("config.xml")),
                     std::uintmax_t{kChainDepth} * 2 * (2 * kDeepestIndentedLevel + 16));
         }},
    {.name = "SeventyThousandItems",
     .spoil = SeventyThousandItems,
     .output = {kMainUp},
     .config = ConfigAfter::SavedAsSample},
};

INSTANTIATE_TEST_SUITE_P(SizeAndDepth, HostileData, ::testing::ValuesIn(kSizesAndDepths), CaseName);

}  // namespace
}  // namespace tessaly::hostile
