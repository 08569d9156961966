// Loading the recipe and item catalogues: the records, their narrow numbers, the recipe box's
// entries, and what a file without data or with a bad number does to the load.
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "base/failure.h"
#include "data/catalogue.h"
#include "data/startup_messages.h"
#include "failure_matcher.h"
#include "file_bytes.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

using test::FailsWith;

using test::Crlf;
using test::FixturePath;
using test::ScratchFolder;
using test::WriteBytes;

struct LoadedRecipes {
  std::vector<TRecipe> records;
  std::vector<std::string> entries;
};

// A load that throws loses everything gathered here, so the tests of partial loads call
// LoadRecipes themselves with vectors of their own.
LoadedRecipes LoadRecipesFrom(const std::string& fileName) {
  LoadedRecipes loaded;
  TXml document;
  LoadRecipes(document, fileName, loaded.records,
              [&](const std::string& entry) { loaded.entries.push_back(entry); });
  return loaded;
}

// One recipe whose fields are the given element lines.
TRecipe SingleRecipe(const std::string& fields) {
  // The closing tag follows the fields directly, so callers supply the indentation and the final
  // line break.
  ScratchFolder dir;
  WriteBytes(dir.File("recipes.xml"),
             Crlf("<?xml version=\"1.0\"?>\n<recipes>\n  <recipe name=\"R\">\n" + fields +
                  "  </recipe>\n</recipes>\n"));
  LoadedRecipes loaded = LoadRecipesFrom(dir.File("recipes.xml"));
  // ASSERT_EQ needs a function returning void, so this only records the mismatch; at(0) then
  // throws on an empty list instead of reading past its end.
  EXPECT_EQ(loaded.records.size(), 1u);
  return loaded.records.at(0);
}

struct MaterialCase {
  const char* fields;
  RecipeMaterial material;
};

// A nonzero Spirit Ore amount decides the material even when Soul Ore is present too. A missing
// element counts like a zero one, and the choice is made on the narrowed number, not on the text
// in the file.
TEST(RecipeMaterial, SpiritOreWinsAndNeitherIsZero) {
  const MaterialCase cases[] = {
      {"<soul_ore>5</soul_ore><spirit_ore>0</spirit_ore>", RecipeMaterial::SoulOre},
      {"<soul_ore>0</soul_ore><spirit_ore>7</spirit_ore>", RecipeMaterial::SpiritOre},
      {"<soul_ore>5</soul_ore><spirit_ore>7</spirit_ore>", RecipeMaterial::SpiritOre},
      {"<soul_ore>0</soul_ore><spirit_ore>0</spirit_ore>", RecipeMaterial::Neither},
      {"<crystals>3</crystals>", RecipeMaterial::Neither},
      // The low 16 bits of 65536 are 0: not a Soul Ore recipe.
      {"<soul_ore>65536</soul_ore>", RecipeMaterial::Neither},
  };
  for (const MaterialCase& c : cases) {
    const TRecipe recipe = SingleRecipe(std::string("    ") + c.fields + "\n");
    EXPECT_EQ(recipe.Material, c.material) << c.fields;
    // OreTitle has just two answers here, so a recipe with neither ore is also titled "Spirit
    // Ore".
    EXPECT_EQ(OreTitle(recipe), c.material == RecipeMaterial::SoulOre ? "Soul Ore" : "Spirit Ore")
        << c.fields;
  }
}

// Out-of-range numbers wrap instead of failing. The ore, crystal and product fields keep 16 bits,
// so -1 becomes 65535 and 65537 becomes 1; the two rope fields keep 8, so -1 becomes 255.
TEST(RecipeFields, NumbersKeepTheirLowBits) {
  const TRecipe recipe = SingleRecipe(
      "    <soul_ore>-1</soul_ore>\n"
      "    <spirit_ore>70000</spirit_ore>\n"
      "    <crystals>-1</crystals>\n"
      "    <rope_of_magic_small_pack>-1</rope_of_magic_small_pack>\n"
      "    <rope_of_magic_big_pack>300</rope_of_magic_big_pack>\n"
      "    <product>65537</product>\n"
      "    <grade>S</grade>\n");
  EXPECT_EQ(recipe.SoulOre, 65535);
  EXPECT_EQ(recipe.SpiritOre, 70000 - 65536);
  EXPECT_EQ(recipe.Crystals, 65535);
  EXPECT_EQ(recipe.RopeSmallPack, 255);
  // 300 is 256 + 44, and the low 8 bits keep the 44.
  EXPECT_EQ(recipe.RopeBigPack, 44);
  EXPECT_EQ(recipe.Product, 1);
  EXPECT_EQ(recipe.Grade, "S");
}

// Element names are case-sensitive: <Grade> comes first, yet the grade read is D. The text "abc"
// in an unknown element is never converted to a number, so it cannot stop the load.
TEST(RecipeFields, FirstOfTwoElementsCountsAndOthersAreIgnored) {
  const TRecipe recipe = SingleRecipe(
      "    <product>150</product>\n"
      "    <note>abc</note>\n"
      "    <product>999</product>\n"
      "    <Grade>C</Grade>\n"
      "    <grade>D</grade>\n");
  EXPECT_EQ(recipe.Product, 150);
  EXPECT_EQ(recipe.Grade, "D");
}

TEST(LoadRecipes, EveryChildIsARecipeInDocumentOrder) {
  const LoadedRecipes loaded = LoadRecipesFrom(FixturePath("data/recipes_mixed.xml"));
  // The checks below index the records, so a wrong count has to end the test here.
  ASSERT_EQ(loaded.records.size(), 4u);
  EXPECT_EQ(loaded.records[0].Name, "Soulshot");
  EXPECT_EQ(loaded.records[0].Crystals, 6);
  EXPECT_EQ(loaded.records[0].Product, 150);
  // Another tag name and another attribute name: still a recipe, named by the value.
  EXPECT_EQ(loaded.records[1].Name, "Заряд Души"_cp1251);
  // Names stay in Windows-1251 after loading, which is why the expected texts use the _cp1251
  // literal.
  EXPECT_EQ(loaded.records[1].Material, RecipeMaterial::SpiritOre);
  const std::vector<std::string> entries = {
      " Soulshot: D Grade", " "_cp1251 + "Заряд Души"_cp1251 + ": C Grade",
      " : B Grade",         // no attribute: an empty name
      " Soulshot:  Grade",  // no grade element: an empty grade; the same name listed again
  };
  EXPECT_EQ(loaded.entries, entries);
}

// The callback notes how many records exist at the moment of each call. Counts of 0, 1, 2, 3 mean
// that entry n belongs to record n, but that the record is not yet in the vector while its entry
// is being added.
TEST(LoadRecipes, EachEntryIsAddedJustBeforeItsRecord) {
  std::vector<TRecipe> records;
  std::vector<std::size_t> countsAtEntry;
  TXml document;
  LoadRecipes(document, FixturePath("data/recipes_mixed.xml"), records,
              [&](const std::string&) { countsAtEntry.push_back(records.size()); });
  EXPECT_EQ(countsAtEntry, (std::vector<std::size_t>{0, 1, 2, 3}));
}

// The second product is "1O0" with a letter O. Recipe B has already had its soul_ore read by then,
// but neither its record nor its entry appears, so a recipe is added only once its fields have
// been converted. Recipe C is never reached.
TEST(LoadRecipes, ABadNumberStopsTheLoadKeepingWhatCameBefore) {
  ScratchFolder dir;
  WriteBytes(dir.File("recipes.xml"), Crlf("<?xml version=\"1.0\"?>\n<recipes>\n"
                                           "  <recipe name=\"A\">\n    <product>1</product>\n"
                                           "  </recipe>\n"
                                           "  <recipe name=\"B\">\n    <soul_ore>2</soul_ore>\n"
                                           "    <product>1O0</product>\n  </recipe>\n"
                                           "  <recipe name=\"C\">\n    <product>3</product>\n"
                                           "  </recipe>\n</recipes>\n"));
  // Declared outside the lambda so that what was loaded before the throw can still be examined.
  std::vector<TRecipe> records;
  std::vector<std::string> entries;
  TXml document;
  EXPECT_THAT(
      [&] {
        LoadRecipes(document, dir.File("recipes.xml"), records,
                    [&](const std::string& entry) { entries.push_back(entry); });
      },
      FailsWith("'1O0' is not a valid integer value"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Name, "A");
  // Recipe A has no grade element, which leaves two spaces before "Grade".
  EXPECT_EQ(entries, std::vector<std::string>{" A:  Grade"});
}

// Items follow the same rules as recipes: any tag name makes a record, a missing attribute or
// grade leaves an empty string, and numbers keep 16 bits, so a price of 65537 becomes 1. The
// second item lists its price before its crystals, since elements are found by name and not by
// position.
TEST(LoadItems, ReadsEveryChildWithNarrowNumbers) {
  ScratchFolder dir;
  WriteBytes(dir.File("items.xml"),
             Crlf("<?xml version=\"1.0\"?>\n<items>\n"
                  "  <item name=\"Bow of Peril\">\n    <grade>C</grade>\n"
                  "    <crystals>410</crystals>\n    <price>1250</price>\n  </item>\n"
                  "  <weapon>\n    <price>65537</price>\n    <crystals>-1</crystals>\n"
                  "  </weapon>\n</items>\n"));
  std::vector<TItem> items;
  TXml document;
  LoadItems(document, dir.File("items.xml"), items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Name, "Bow of Peril");
  EXPECT_EQ(items[0].Grade, "C");
  EXPECT_EQ(items[0].Crystals, 410);
  EXPECT_EQ(items[0].Price, 1250);
  EXPECT_EQ(items[1].Name, "");
  EXPECT_EQ(items[1].Grade, "");
  EXPECT_EQ(items[1].Crystals, 65535);
  EXPECT_EQ(items[1].Price, 1);
}

// Item B fails on its crystals and is dropped whole; A stays, and C, although valid, is not read.
TEST(LoadItems, ABadNumberStopsTheLoadKeepingWhatCameBefore) {
  ScratchFolder dir;
  WriteBytes(dir.File("items.xml"),
             Crlf("<?xml version=\"1.0\"?>\n<items>\n"
                  "  <item name=\"A\">\n    <price>5</price>\n  </item>\n"
                  "  <item name=\"B\">\n    <crystals>x</crystals>\n  </item>\n"
                  "  <item name=\"C\">\n    <price>5</price>\n  </item>\n</items>\n"));
  std::vector<TItem> items;
  TXml document;
  EXPECT_THROW(LoadItems(document, dir.File("items.xml"), items), Failure);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Name, "A");
}

// "{root}" stands for the catalogue's main element, "{Root}" for the same name capitalised.
std::string WithRoot(std::string text, const std::string& root) {
  // Plain ASCII arithmetic, so the name must begin with a lower-case Latin letter: 'r' - 'a' + 'A'
  // gives 'R'.
  const std::string capitalised = static_cast<char>(root[0] - 'a' + 'A') + root.substr(1);
  for (const auto& [placeholder, name] :
       {std::pair<std::string, std::string>{"{root}", root}, {"{Root}", capitalised}}) {
    // Replaces every occurrence, as the opening and closing tags both hold the placeholder. Each
    // search starts again from the beginning, so the loop ends only because the inserted name does
    // not contain the placeholder.
    for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;) {
      text.replace(at, placeholder.size(), name);
    }
  }
  return Crlf(text);
}

// Six ways to have no records: an empty file, a declaration alone, an empty main element, one
// holding just text, one whose name differs in case, and a different one. The last two do have a
// child element, which does not count because the main element's name must match exactly.
TEST(CatalogueFiles, WithoutRecordsTheStartUpEnds) {
  const char* const texts[] = {
      "",
      "<?xml version=\"1.0\"?>\n",
      "<?xml version=\"1.0\"?>\n<{root}>\n</{root}>\n",
      "<{root}>abc</{root}>\n",
      "<{Root}>\n  <x name=\"a\">\n  </x>\n</{Root}>\n",
      "<other>\n  <x name=\"a\">\n  </x>\n</other>\n",
  };
  for (const char* text : texts) {
    ScratchFolder dir;
    WriteBytes(dir.File("recipes.xml"), WithRoot(text, "recipes"));
    WriteBytes(dir.File("items.xml"), WithRoot(text, "items"));
    std::vector<TRecipe> recipes;
    std::vector<TItem> items;
    TXml recipesXml;
    TXml itemsXml;
    // FatalError sets this case apart from the Failure that a bad number raises. The message holds
    // the bare file name, although the loader was given the path inside the scratch folder.
    EXPECT_THAT(
        [&] {
          LoadRecipes(recipesXml, dir.File("recipes.xml"), recipes, [](const std::string&) {});
        },
        FailsWith<FatalError>(NoDataMessage("recipes.xml")))
        << text;
    EXPECT_THAT([&] { LoadItems(itemsXml, dir.File("items.xml"), items); },
                FailsWith<FatalError>(NoDataMessage("items.xml")))
        << text;
    EXPECT_TRUE(recipes.empty());
    EXPECT_TRUE(items.empty());
  }
}

// Nothing is written to the folder, so the path names a file that does not exist. That is a
// different case from a file that opens but holds no records, which raises FatalError.
TEST(CatalogueFiles, AFileThatCannotBeOpenedIsAnOrdinaryFailure) {
  ScratchFolder dir;
  std::vector<TRecipe> recipes;
  TXml document;
  EXPECT_THROW(LoadRecipes(document, dir.File("recipes.xml"), recipes, [](const std::string&) {}),
               Failure);
}

TEST(EntryTexts, RecipeEntryAndOtherItemEntry) {
  TRecipe recipe;
  recipe.Name = "Blessed Spiritshot";
  recipe.Grade = "A";
  // The leading space is part of the entry, as in the entries the load tests expect.
  EXPECT_EQ(RecipeEntry(recipe), " Blessed Spiritshot: A Grade");
  // The text is held in Windows-1251 and converted so that it can be compared with this file's
  // UTF-8 literal.
  EXPECT_EQ(Cp1251ToUtf8(OtherItemEntry()), "Предмет, отсутствующий в списке");
}

}  // namespace
}  // namespace tessaly
