// Numbers in every form the files may hold them, and texts that are none. A text that is no
// number stops the loading with the default error handler's box, the window still comes up, and
// the close writes back only what reached the window: the stored values it never saw survive.
#include "calc/entry_codes.h"
#include "hostile_case.h"

namespace tessaly::hostile {
namespace {

std::function<void(const SpoiledFolder&)> Replaced(const std::string& file,
                                                   const std::vector<std::string>& pairs) {
  return [file, pairs](const SpoiledFolder& folder) {
    for (std::size_t k = 0; k + 1 < pairs.size(); k += 2)
      folder.Replace(file, pairs[k], pairs[k + 1]);
  };
}

const HostileCase kNumbers[] = {
    {"HexadecimalNumbers",
     Replaced("config.xml",
              {"<soul_ore>10<", "<soul_ore>$1F<", "<spirit_ore>12<", "<spirit_ore>-$10<",
               "<travel>500<", "<travel>0x10<", "<d>100<", "<d>+X1f<"}),
     {kMainUp},
     ConfigAfter::Saved,
     // -$10 is -16, which the price box brings up to 0.
     {{{"prices", "soul_ore"}, "31"},
      {{"prices", "spirit_ore"}, "0"},
      {{"prices", "travel"}, "16"},
      {{"prices", "crystal", "d"}, "31"}}},
    {"LeadingBlanksAndZeros",
     Replaced("config.xml", {"<count>1000<", "<count>" + std::string(10000, '0') + "7<",
                             "<recipe>0<", "<recipe>   1<"}),
     {kMainUp},
     ConfigAfter::Saved,
     {{{"config", "material", "count"}, "7"}, {{"config", "recipe"}, "1"}}},
    // Each box brings its value into its own range; the recipe index names no recipe and is
    // kept as it was.
    {"ThirtyTwoBitEdges",
     Replaced("config.xml",
              {"<count>1000<", "<count>2147483647<", "<recipe>0<", "<recipe>-2147483648<",
               "<craft_type>0<", "<craft_type>2147483647<", "<pack_type>0<",
               "<pack_type>-2147483648<", "<spirit_ore>12<", "<spirit_ore>$FFFFFFFF<"}),
     {kMainUp},
     ConfigAfter::Saved,
     {{{"config", "material", "count"}, std::to_string(kFieldMaximum)},
      {{"config", "recipe"}, "-2147483648"},
      {{"config", "craft_type"}, std::to_string(kCraftTypeOptions - 1)},
      {{"config", "pack_type"}, std::to_string(kNoChoice)},
      {{"prices", "spirit_ore"}, "0"}}},
    {"BeyondThirtyTwoBitsInConfig",
     Replaced("config.xml", {"<travel>500<", "<travel>4294967296<"}),
     {ErrorBox(NotAnInteger("4294967296")), kMainUp},
     ConfigAfter::Saved,
     {{{"prices", "travel"}, "4294967296"}, {{"prices", "crystal", "d"}, "100"}}},
    {"BeyondThirtyTwoBitsInRecipes",
     Replaced("recipes.xml", {"<product>150<", "<product>-2147483649<"}),
     {ErrorBox(NotAnInteger("-2147483649")), kMainUp},
     ConfigAfter::Saved},
    {"NineHexadecimalDigitsInItems",
     Replaced("items.xml", {"<price>612<", "<price>$100000000<"}),
     {ErrorBox(NotAnInteger("$100000000")), kMainUp},
     ConfigAfter::Saved},
    {"WordForANumber",
     Replaced("config.xml", {"<count>1000<", "<count>abc<"}),
     {ErrorBox(NotAnInteger("abc")), kMainUp},
     ConfigAfter::Saved,
     {{{"config", "material", "count"}, "abc"},
      {{"prices", "soul_ore"}, "10"},
      {{"prices", "rope_of_magic", "s"}, "3000"}}},
    {"RussianWordForANumber",
     Replaced("config.xml", {"<travel>500<", Cp1251("<travel>сто<")}),
     {ErrorBox(NotAnInteger("сто")), kMainUp},
     ConfigAfter::Saved,
     {{{"prices", "travel"}, "сто"}}},
    {"TrailingBlank",
     Replaced("config.xml", {"<soul_ore>10<", "<soul_ore>12 <"}),
     {ErrorBox(NotAnInteger("12 ")), kMainUp},
     ConfigAfter::Saved,
     {{{"prices", "soul_ore"}, "12 "}}},
    // The driver shows a line break of a box's text as \r or \n.
    {"NumberOnALineOfItsOwn",
     Replaced("recipes.xml", {"<crystals>6<", "<crystals>\r\n      6\r\n    <"}),
     {ErrorBox(NotAnInteger("\\r\\n      6\\r\\n    ")), kMainUp},
     ConfigAfter::Saved},
    {"EmptyNumber",
     Replaced("items.xml", {"<price>612<", "<price><"}),
     {ErrorBox(NotAnInteger("")), kMainUp},
     ConfigAfter::Saved},
    // Texts are held escaped, and the message shows them so.
    {"AmpersandInANumber",
     Replaced("items.xml", {"<price>612<", "<price>6&12<"}),
     {ErrorBox(NotAnInteger("6&amp;12")), kMainUp},
     ConfigAfter::Saved},
};

INSTANTIATE_TEST_SUITE_P(Numbers, HostileData, ::testing::ValuesIn(kNumbers), CaseName);

}  // namespace
}  // namespace tessaly::hostile
