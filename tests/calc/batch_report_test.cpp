/*
 * Checks the text of the batch report for recipes and entries whose figures can be worked out by
 * hand. Cases start from a common recipe (6 crystals and 20 Soul Ore make 150 units) or from a
 * bare one-crystal recipe, change the few fields under test and run the report. The figures follow
 * one path: whole crafts from the material, units from the crafts, the cost of a unit, then batch
 * totals in thousands. Lines are picked by index constants that fit only a full report, so many
 * cases assert its length before reading them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording_sink.h"

namespace tessaly {
namespace {

using namespace test;

using Lines = std::vector<std::string>;

// 1000 crystals at 6 a craft make 166 whole crafts: 996 crystals, 3320 ore, 24900 units. A unit
// costs (6*100 + 20*10) / 150 = 5.33. The batch sells for 24900 * 7 = 174300 and costs 166 * 800 =
// 132800 plus 500 for travel, 133300, which leaves 41000. Travel enters the batch cost but not the
// unit cost, and the batch is not computed from the rounded 5.33.
TEST(BatchReportTest, WorkedExample) {
  EXPECT_EQ(Report(SoulshotRecipe(), ThousandCrystals()),
            (Lines{"Рецепт: 6 Crystal: D Grade + 20 Soul Ore = 150 Soulshot: D Grade",
                   "Для крафта понадобится 996 Crystal: D Grade и 3320 Soul Ore.",
                   "Количество Soulshot: D Grade которое можно получить: 24900", "",
                   "Цена 1 Soulshot: D Grade: 7а.", "Себестоимость 1 Soulshot: D Grade: 5,33а.",
                   "Прибыль с 1 Soulshot: D Grade: 1,67а.", "", "Цена партии: 174,3к.",
                   "Себестоимость партии: 133,3к.", "Прибыль c партии: 41к."}));
}

// Cases that leave the separator out expect a comma.
TEST(BatchReportTest, UsesTheGivenDecimalSeparator) {
  const Lines lines = Report(SoulshotRecipe(), ThousandCrystals(), '.');
  EXPECT_EQ(lines[kUnitCostLine], "Себестоимость 1 Soulshot: D Grade: 5.33а.");
  EXPECT_EQ(lines[kBatchPriceLine], "Цена партии: 174.3к.");
}

// The unit profit line has the Cyrillic "с", the batch profit line the Latin "c"; both look
// alike, so the bytes are checked.
TEST(BatchReportTest, ProfitLinesKeepTheirOwnLetterC) {
  // rawLines keeps the CP1251 bytes of the report, one byte a letter, so the substr lengths below
  // count letters.
  RecordingSink sink;
  BuildReport(SoulshotRecipe(), ThousandCrystals(), ',', sink);
  // Must stop the test when it fails, since the lines below are read by index.
  ASSERT_EQ(sink.rawLines.size(), kBatchLines);
  // Seven letters, a blank, then \xf1, the Cyrillic letter; the batch line has a plain ASCII c in
  // the same place.
  EXPECT_EQ(sink.rawLines[kUnitProfitLine].substr(0, 12), "\xcf\xf0\xe8\xe1\xfb\xeb\xfc \xf1 1 ");
  EXPECT_EQ(sink.rawLines[kBatchProfitLine].substr(0, 10), "\xcf\xf0\xe8\xe1\xfb\xeb\xfc c ");
  EXPECT_EQ(sink.rawLines[kBatchProfitLine].substr(sink.rawLines[kBatchProfitLine].size() - 4),
            "41\xea.");
}

TEST(BatchReportTest, TooLittleMaterialForOneCraft) {
  CalcEntries entries = ThousandCrystals();
  // One short of the 6 crystals a craft takes, so the report ends after two lines, with no
  // figures.
  entries.MaterialCount = 5;
  EXPECT_EQ(Report(SoulshotRecipe(), entries),
            (Lines{"Рецепт: 6 Crystal: D Grade + 20 Soul Ore = 150 Soulshot: D Grade",
                   "Недостаточное количество материалов для крафта."}));
}

TEST(BatchReportTest, ReplacesThePreviousReport) {
  RecordingSink sink;
  // Without a clear the old line would stay in front and the count would be one too high.
  sink.lines = {"old line"};
  BuildReport(SoulshotRecipe(), ThousandCrystals(), ',', sink);
  EXPECT_EQ(sink.clears, 1);
  EXPECT_EQ(sink.lines.size(), kBatchLines);
  EXPECT_TRUE(sink.lines.front().starts_with("Рецепт: "));
}

// A recipe that turns one crystal into one unit shows the crystal price as the unit cost.
TRecipe OneCrystalOneUnit() {
  TRecipe recipe;
  recipe.Name = "Probe";
  // The ore count is left unset and the report shows it as 0 Spirit Ore, so ore adds nothing to
  // the cost.
  recipe.Material = RecipeMaterial::SpiritOre;
  recipe.Crystals = 1;
  recipe.Product = 1;
  recipe.Grade = "C";
  return recipe;
}

// The item price is in thousands: 1 means 1000а. The product price and travel cost keep their
// defaults of zero, so profits are plain losses and the batch cost is that of the crystals alone.
CalcEntries CrystallisedItems(int itemPrice, int itemCount, int itemCrystals) {
  CalcEntries entries;
  entries.Craft = CraftType::CrystallisingItems;
  entries.ItemPrice = itemPrice;
  entries.ItemCount = itemCount;
  entries.ItemCrystals = itemCrystals;
  return entries;
}

struct CrystalPriceCase {
  int itemPrice;
  int itemCount;
  int itemCrystals;
  // Only the end of the line; the test puts the title in front.
  const char* unitCostLine;
};

// GoogleTest finds this by argument type; without it a failing case would be shown as raw bytes,
// pointer included.
void PrintTo(const CrystalPriceCase& c, std::ostream* os) {
  *os << c.itemPrice << "k, " << c.itemCount << " items of " << c.itemCrystals << " crystals";
}

class CrystalPriceTest : public ::testing::TestWithParam<CrystalPriceCase> {};

TEST_P(CrystalPriceTest, IsTheItemPriceSpreadOverItsCrystalsRoundedHalfToEven) {
  const CrystalPriceCase& c = GetParam();
  const Lines lines =
      Report(OneCrystalOneUnit(), CrystallisedItems(c.itemPrice, c.itemCount, c.itemCrystals));
  ASSERT_EQ(lines.size(), kBatchLines);
  EXPECT_EQ(lines[kUnitCostLine], std::string("Себестоимость 1 Probe: C Grade: ") + c.unitCostLine);
}

// The row with seven items gives 7000 / 112 = 62.5 again: the number of items must not change the
// price of a crystal.
INSTANTIATE_TEST_SUITE_P(Table, CrystalPriceTest,
                         ::testing::Values(CrystalPriceCase{1, 1, 16, "62а."},    // 62.5
                                           CrystalPriceCase{3, 1, 16, "188а."},   // 187.5
                                           CrystalPriceCase{5, 1, 16, "312а."},   // 312.5
                                           CrystalPriceCase{1, 7, 16, "62а."},    // 62.5
                                           CrystalPriceCase{2, 1, 3, "667а."},    // 666.67
                                           CrystalPriceCase{1, 1, 3, "333а."}));  // 333.33

TEST(BatchReportTest, CrystallisingItemsPricesTheCrystalsFromTheItems) {
  // 1 item giving 16 crystals at 1000а. makes each crystal 62а.; 16 crystals make 2 crafts.
  CalcEntries entries = ThousandCrystals();
  // The entries still hold 1000 pieces and a crystal price of 100. Both must now be ignored; if
  // used, they would give 24900 units at 5,33а.
  entries.Craft = CraftType::CrystallisingItems;
  entries.ItemPrice = 1;
  entries.ItemCount = 1;
  entries.ItemCrystals = 16;
  const Lines lines = Report(SoulshotRecipe(), entries);
  ASSERT_EQ(lines.size(), kBatchLines);
  // Two crafts take 12 of the 16 crystals; the 4 left over make no craft and are not listed.
  EXPECT_EQ(lines[kMaterialsLine], "Для крафта понадобится 12 Crystal: D Grade и 40 Soul Ore.");
  EXPECT_EQ(lines[kQuantityLine], "Количество Soulshot: D Grade которое можно получить: 300");
  EXPECT_EQ(lines[kUnitCostLine],
            "Себестоимость 1 Soulshot: D Grade: 3,81а.");  // (6*62 + 20*10) / 150
}

TEST(BatchReportTest, CrystallisingItemsCountsCraftsInCrystalsWhateverTheMaterialBox) {
  CalcEntries entries = CrystallisedItems(1, 1, 16);
  // Must have no effect here: counted as ore, 16 pieces would not reach the 20 of one craft and
  // the report would stop short.
  entries.Material = MaterialBox::Ore;
  const Lines lines = Report(SoulshotRecipe(), entries);
  ASSERT_EQ(lines.size(), kBatchLines);
  EXPECT_EQ(lines[kQuantityLine], "Количество Soulshot: D Grade которое можно получить: 300");
}

TEST(BatchReportTest, OreGivenCountsCraftsInOreAndStillListsTheCrystals) {
  CalcEntries entries = ThousandCrystals();
  entries.Material = MaterialBox::Ore;  // 1000 Soul Ore at 20 a craft
  const Lines lines = Report(SoulshotRecipe(), entries);
  ASSERT_EQ(lines.size(), kBatchLines);
  // 1000 / 20 = 50 crafts, which take 50 * 6 = 300 crystals and make 50 * 150 = 7500 units. The
  // ore is the limit, and the crystals are listed as what it calls for.
  EXPECT_EQ(lines[kMaterialsLine], "Для крафта понадобится 300 Crystal: D Grade и 1000 Soul Ore.");
  EXPECT_EQ(lines[kQuantityLine], "Количество Soulshot: D Grade которое можно получить: 7500");
}

// With no craft type chosen the crystals come from the items, but the material box still
// chooses what the crafts are counted in.
TEST(BatchReportTest, NoCraftTypeChosen) {
  CalcEntries entries = ThousandCrystals();
  entries.Craft = CraftTypeAt(kNoChoice);
  entries.ItemPrice = 1;
  entries.ItemCount = 1;
  entries.ItemCrystals = 16;
  const Lines byCrystals = Report(SoulshotRecipe(), entries);
  ASSERT_EQ(byCrystals.size(), kBatchLines);
  // 16 crystals from the item make 2 crafts; the 1000 pieces entered would have made 166.
  EXPECT_EQ(byCrystals[kQuantityLine], "Количество Soulshot: D Grade которое можно получить: 300");
  // The same cost as for crystallised items, so the price is 62 from the item, not the 100 entered
  // for a crystal.
  EXPECT_EQ(byCrystals[kUnitCostLine], "Себестоимость 1 Soulshot: D Grade: 3,81а.");

  entries.Material = MaterialBox::Ore;  // 16 pieces do not make one craft of 20 Soul Ore
  EXPECT_EQ(Report(SoulshotRecipe(), entries).back(),
            "Недостаточное количество материалов для крафта.");
}

TEST(BatchReportTest, SpiritOreRecipe) {
  TRecipe recipe = SoulshotRecipe();
  recipe.Name = "Spiritshot";
  recipe.Material = RecipeMaterial::SpiritOre;
  recipe.SoulOre = 0;
  recipe.SpiritOre = 10;
  CalcEntries entries = ThousandCrystals();
  // A decoy: charging the 10 pieces at the Soul Ore price would make a unit cost (600 + 10000) /
  // 150 = 70.67.
  entries.SoulOrePrice = 1000;
  entries.SpiritOrePrice = 5;  // (6*100 + 10*5) / 150
  const Lines lines = Report(recipe, entries);
  EXPECT_EQ(lines[kRecipeLine],
            "Рецепт: 6 Crystal: D Grade + 10 Spirit Ore = 150 Spiritshot: D Grade");
  EXPECT_EQ(lines[kMaterialsLine],
            "Для крафта понадобится 996 Crystal: D Grade и 1660 Spirit Ore.");
  EXPECT_EQ(lines[kUnitCostLine], "Себестоимость 1 Spiritshot: D Grade: 4,33а.");
}

TEST(BatchReportTest, EveryPriceZeroGivesAFullReportOfZeros) {
  CalcEntries entries;
  // A count is still given, so that crafts are possible and the report has all its lines.
  entries.MaterialCount = 1000;
  const Lines lines = Report(SoulshotRecipe(), entries);
  ASSERT_EQ(lines.size(), kBatchLines);
  EXPECT_EQ(lines[kUnitPriceLine], "Цена 1 Soulshot: D Grade: 0а.");
  EXPECT_EQ(lines[kUnitCostLine], "Себестоимость 1 Soulshot: D Grade: 0а.");
  EXPECT_EQ(lines[kUnitProfitLine], "Прибыль с 1 Soulshot: D Grade: 0а.");
  EXPECT_EQ(lines[kBatchPriceLine], "Цена партии: 0к.");
  EXPECT_EQ(lines[kBatchCostLine], "Себестоимость партии: 0к.");
  EXPECT_EQ(lines[kBatchProfitLine], "Прибыль c партии: 0к.");
}

TEST(BatchReportTest, LossesAreNegativeAndALossBelowAHundredthIsZero) {
  CalcEntries entries = ThousandCrystals();
  entries.ProductPrice = 5;
  Lines lines = Report(SoulshotRecipe(), entries);
  // 5 - 5.333 = -0.333 a unit. For the batch, 24900 * 5 = 124500 less the cost of 133300 is -8800,
  // shown as -8,8к.
  EXPECT_EQ(lines[kUnitProfitLine], "Прибыль с 1 Soulshot: D Grade: -0,33а.");
  EXPECT_EQ(lines[kBatchProfitLine], "Прибыль c партии: -8,8к.");

  // One crystal at 1001 makes 1000 units, each costing 1.001 and selling at 1.
  TRecipe recipe = OneCrystalOneUnit();
  recipe.Product = 1000;
  entries = ThousandCrystals();
  entries.MaterialCount = 1;
  // The second price is that of grade C, the grade of this recipe.
  entries.CrystalPrices = {0, 1001, 0, 0, 0};
  entries.ProductPrice = 1;
  entries.TravelCost = 0;
  lines = Report(recipe, entries);
  EXPECT_EQ(lines[kUnitCostLine], "Себестоимость 1 Probe: C Grade: 1а.");
  // The loss of 0.001 rounds to zero and must not leave a minus sign behind. The same holds for
  // the batch: 1000 - 1001 = -1а. is -0.001к.
  EXPECT_EQ(lines[kUnitProfitLine], "Прибыль с 1 Probe: C Grade: 0а.");
  EXPECT_EQ(lines[kBatchProfitLine], "Прибыль c партии: 0к.");
}

TEST(BatchReportTest, ShowsTheFirstUnderscoreOfTheNameAsASpace) {
  TRecipe recipe = SoulshotRecipe();
  recipe.Name = "Blessed_Soul_Shot";
  const Lines lines = Report(recipe, ThousandCrystals());
  EXPECT_EQ(lines[kRecipeLine],
            "Рецепт: 6 Crystal: D Grade + 20 Soul Ore = 150 Blessed Soul_Shot: D Grade");
  EXPECT_EQ(lines[kQuantityLine],
            "Количество Blessed Soul_Shot: D Grade которое можно получить: 24900");
  // The replacement is made for display only; the caller's recipe keeps its name.
  EXPECT_EQ(recipe.Name, "Blessed_Soul_Shot");
}

// Both texts lack their opening words, which the test adds; unitCostLine starts right after the
// product's name, so that it covers the grade in the title as well as the cost.
struct GradeCase {
  const char* grade;
  const char* recipeLine;
  const char* unitCostLine;
};

void PrintTo(const GradeCase& c, std::ostream* os) {
  *os << "grade \"";
  // Unsigned, because a plain char may be negative for bytes from 0x80 up and would then pass as
  // ASCII below. Those bytes are written as hex escapes, since a lone CP1251 byte is not valid
  // UTF-8 for the test output.
  for (unsigned char byte : std::string(c.grade)) {
    if (byte < 0x80) {
      *os << byte;
    } else {
      *os << "\\x" << std::hex << int{byte} << std::dec;
    }
  }
  *os << '"';
}

class GradeTest : public ::testing::TestWithParam<GradeCase> {};

// The grade chooses the crystal price by its first letter in either case; titles show it
// upper-cased, Latin letters only.
TEST_P(GradeTest, ChoosesThePriceAndTheTitles) {
  const GradeCase& c = GetParam();
  TRecipe recipe = SoulshotRecipe();
  recipe.Grade = c.grade;
  CalcEntries entries = ThousandCrystals();
  // Prices for D, C, B, A and S in that order, all different, so a wrong pick shows: each step of
  // 100 moves the unit cost by 6 * 100 / 150 = 4.
  entries.CrystalPrices = {100, 200, 300, 400, 500};
  const Lines lines = Report(recipe, entries);
  EXPECT_EQ(lines[kRecipeLine], std::string("Рецепт: ") + c.recipeLine);
  EXPECT_EQ(lines[kUnitCostLine], std::string("Себестоимость 1 Soulshot") + c.unitCostLine);
}

// The last three grades match no price, so their crystals cost nothing and only the ore remains:
// 20 * 10 / 150 = 1.33. "\xe4" is a lower-case Cyrillic letter in CP1251; the title expects the
// same letter in UTF-8, still lower-case. An empty grade leaves two blanks before "Grade".
INSTANTIATE_TEST_SUITE_P(
    Table, GradeTest,
    ::testing::Values(
        GradeCase{"d", "6 Crystal: D Grade + 20 Soul Ore = 150 Soulshot: D Grade",
                  ": D Grade: 5,33а."},
        GradeCase{"D", "6 Crystal: D Grade + 20 Soul Ore = 150 Soulshot: D Grade",
                  ": D Grade: 5,33а."},
        GradeCase{"c", "6 Crystal: C Grade + 20 Soul Ore = 150 Soulshot: C Grade",
                  ": C Grade: 9,33а."},
        GradeCase{"B", "6 Crystal: B Grade + 20 Soul Ore = 150 Soulshot: B Grade",
                  ": B Grade: 13,33а."},
        GradeCase{"a", "6 Crystal: A Grade + 20 Soul Ore = 150 Soulshot: A Grade",
                  ": A Grade: 17,33а."},
        GradeCase{"s84", "6 Crystal: S84 Grade + 20 Soul Ore = 150 Soulshot: S84 Grade",
                  ": S84 Grade: 21,33а."},
        GradeCase{"x", "6 Crystal: X Grade + 20 Soul Ore = 150 Soulshot: X Grade",
                  ": X Grade: 1,33а."},
        GradeCase{"\xe4", "6 Crystal: \xd0\xb4 Grade + 20 Soul Ore = 150 Soulshot: \xd0\xb4 Grade",
                  ": \xd0\xb4 Grade: 1,33а."},
        GradeCase{"", "6 Crystal:  Grade + 20 Soul Ore = 150 Soulshot:  Grade",
                  ":  Grade: 1,33а."}));

// Figures past the signed 32-bit range are shown as they are, not wrapped.
TEST(BatchReportTest, LargeBatchesShowTheirTrueFigures) {
  TRecipe recipe = OneCrystalOneUnit();
  recipe.Product = 10;
  CalcEntries entries = ThousandCrystals();
  entries.MaterialCount = 1000000;
  // With free crystals and no travel cost the profit equals the price, so both lines must show the
  // same 3 * 10^9, above the signed limit of 2147483647.
  entries.CrystalPrices = {0, 0, 0, 0, 0};
  entries.ProductPrice = 300;  // ten million units at 300: 3 * 10^9
  entries.TravelCost = 0;
  const Lines lines = Report(recipe, entries);
  EXPECT_EQ(lines[kQuantityLine], "Количество Probe: C Grade которое можно получить: 10000000");
  EXPECT_EQ(lines[kBatchPriceLine], "Цена партии: 3000000к.");
  EXPECT_EQ(lines[kBatchProfitLine], "Прибыль c партии: 3000000к.");
}

// 10^12 crystals from a million items of a million crystals each, 65535 units a craft.
TEST(BatchReportTest, TheLargestAmountShowsItsTrueFigures) {
  TRecipe recipe = OneCrystalOneUnit();
  recipe.Product = 65535;
  // 10^8 thousand is 10^11 an item; spread over its 10^6 crystals that is 10^5 each. One crystal
  // makes 65535 units, so a unit costs 100000 / 65535 = 1.53.
  CalcEntries entries = CrystallisedItems(100000000, 1000000, 1000000);  // 10^5 a crystal
  entries.ProductPrice = 1000000;
  entries.TravelCost = 1000000;
  // The batch sells for 65535 * 10^12 * 10^6, about 6.6 * 10^22, too much for a 64-bit integer
  // even when counted in thousands. It costs 10^12 * 10^5 = 10^17 plus 10^6 for travel, which is
  // the 1000 at the end of the cost line.
  EXPECT_EQ(Report(recipe, entries),
            (Lines{"Рецепт: 1 Crystal: C Grade + 0 Spirit Ore = 65535 Probe: C Grade",
                   "Для крафта понадобится 1000000000000 Crystal: C Grade и 0 Spirit Ore.",
                   "Количество Probe: C Grade которое можно получить: 65535000000000000", "",
                   "Цена 1 Probe: C Grade: 1000000а.", "Себестоимость 1 Probe: C Grade: 1,53а.",
                   "Прибыль с 1 Probe: C Grade: 999998,47а.", "",
                   "Цена партии: 65535000000000000000к.", "Себестоимость партии: 100000000001000к.",
                   "Прибыль c партии: 65534900000000000000к."}));
}

// One item at the highest price giving a single crystal: 10^11 a crystal, past 2^31.
TEST(BatchReportTest, TheDearestCrystalShowsItsTruePrice) {
  const Lines lines = Report(OneCrystalOneUnit(), CrystallisedItems(100000000, 1, 1));
  ASSERT_EQ(lines.size(), kBatchLines);
  EXPECT_EQ(lines[kUnitCostLine], "Себестоимость 1 Probe: C Grade: 100000000000а.");
  // The product price is zero here, so the profit is the whole cost with a minus.
  EXPECT_EQ(lines[kUnitProfitLine], "Прибыль с 1 Probe: C Grade: -100000000000а.");
  EXPECT_EQ(lines[kBatchCostLine], "Себестоимость партии: 100000000к.");
}

}  // namespace
}  // namespace tessaly
