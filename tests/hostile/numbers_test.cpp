// Numbers in every form the files may hold them, and texts that are none. A text that is no
// number stops the loading with the default error handler's box, the window still comes up, and
// the close writes back only what reached the window: the stored values it never saw survive.
#include "calc/entry_codes.h"
#include "entry_counts.h"
#include "hostile_case.h"

namespace tessaly::hostile {
namespace {

// Replaces, in a file, the first occurrence of each pair's first text by its second, in turn.
std::function<void(const SpoiledFolder&)> Replaced(
    const std::string& file, const std::vector<std::pair<std::string, std::string>>& pairs) {
  return [file, pairs](const SpoiledFolder& folder) {
    for (const auto& [from, to] : pairs) folder.Replace(file, from, to);
  };
}

const HostileCase kNumbers[] = {
    {.name = "HexadecimalNumbers",
     .spoil = Replaced("config.xml", {{"<soul_ore>10<", "<soul_ore>$1F<"},
                                      {"<spirit_ore>12<", "<spirit_ore>-$10<"},
                                      {"<travel>500<", "<travel>0x10<"},
                                      {"<d>100<", "<d>+X1f<"}}),
     .output = {kMainUp},
     .config = ConfigAfter::Saved,
     // -$10 is -16, which the price box brings up to 0.
     .stored = {{{"prices", "soul_ore"}, "31"},
                {{"prices", "spirit_ore"}, "0"},
                {{"prices", "travel"}, "16"},
                {{"prices", "crystal", "d"}, "31"}}},
    {.name = "LeadingBlanksAndZeros",
     .spoil = Replaced("config.xml", {{"<count>1000<", "<count>" + std::string(10000, '0') + "7<"},
                                      {"<recipe>0<", "<recipe>   1<"}}),
     .output = {kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"config", "material", "count"}, "7"}, {{"config", "recipe"}, "1"}}},
    // Each box brings its value into its own range; the recipe index names no recipe and is
    // kept as it was.
    {.name = "ThirtyTwoBitEdges",
     .spoil = Replaced("config.xml", {{"<count>1000<", "<count>2147483647<"},
                                      {"<recipe>0<", "<recipe>-2147483648<"},
                                      {"<craft_type>0<", "<craft_type>2147483647<"},
                                      {"<pack_type>0<", "<pack_type>-2147483648<"},
                                      {"<spirit_ore>12<", "<spirit_ore>$FFFFFFFF<"}}),
     .output = {kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"config", "material", "count"}, std::to_string(kFieldMaximum)},
                {{"config", "recipe"}, "-2147483648"},
                {{"config", "craft_type"}, std::to_string(test::kCraftTypeOptions - 1)},
                {{"config", "pack_type"}, std::to_string(kNoChoice)},
                {{"prices", "spirit_ore"}, "0"}}},
    {.name = "BeyondThirtyTwoBitsInConfig",
     .spoil = Replaced("config.xml", {{"<travel>500<", "<travel>4294967296<"}}),
     .output = {ErrorBox(NotAnInteger("4294967296")), kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"prices", "travel"}, "4294967296"}, {{"prices", "crystal", "d"}, "100"}}},
    {.name = "BeyondThirtyTwoBitsInRecipes",
     .spoil = Replaced("recipes.xml", {{"<product>150<", "<product>-2147483649<"}}),
     .output = {ErrorBox(NotAnInteger("-2147483649")), kMainUp},
     .config = ConfigAfter::Saved},
    {.name = "NineHexadecimalDigitsInItems",
     .spoil = Replaced("items.xml", {{"<price>612<", "<price>$100000000<"}}),
     .output = {ErrorBox(NotAnInteger("$100000000")), kMainUp},
     .config = ConfigAfter::Saved},
    {.name = "WordForANumber",
     .spoil = Replaced("config.xml", {{"<count>1000<", "<count>abc<"}}),
     .output = {ErrorBox(NotAnInteger("abc")), kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"config", "material", "count"}, "abc"},
                {{"prices", "soul_ore"}, "10"},
                {{"prices", "rope_of_magic", "s"}, "3000"}}},
    {.name = "RussianWordForANumber",
     .spoil = Replaced("config.xml", {{"<travel>500<", Cp1251("<travel>сто<")}}),
     .output = {ErrorBox(NotAnInteger("сто")), kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"prices", "travel"}, "сто"}}},
    {.name = "TrailingBlank",
     .spoil = Replaced("config.xml", {{"<soul_ore>10<", "<soul_ore>12 <"}}),
     .output = {ErrorBox(NotAnInteger("12 ")), kMainUp},
     .config = ConfigAfter::Saved,
     .stored = {{{"prices", "soul_ore"}, "12 "}}},
    // The driver shows a line break of a box's text as \r or \n.
    {.name = "NumberOnALineOfItsOwn",
     .spoil = Replaced("recipes.xml", {{"<crystals>6<", "<crystals>\r\n      6\r\n    <"}}),
     .output = {ErrorBox(NotAnInteger("\\r\\n      6\\r\\n    ")), kMainUp},
     .config = ConfigAfter::Saved},
    {.name = "EmptyNumber",
     .spoil = Replaced("items.xml", {{"<price>612<", "<price><"}}),
     .output = {ErrorBox(NotAnInteger("")), kMainUp},
     .config = ConfigAfter::Saved},
    // Texts are held escaped, and the message shows them so.
    {.name = "AmpersandInANumber",
     .spoil = Replaced("items.xml", {{"<price>612<", "<price>6&12<"}}),
     .output = {ErrorBox(NotAnInteger("6&amp;12")), kMainUp},
     .config = ConfigAfter::Saved},
};

INSTANTIATE_TEST_SUITE_P(Numbers, HostileData, ::testing::ValuesIn(kNumbers), CaseName);

}  // namespace
}  // namespace tessaly::hostile
