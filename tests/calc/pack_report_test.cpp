/*
 * Checks the packing section that the report adds after its batch section. The tests alter a
 * shared sample recipe and its entries, build the whole report, and compare either the full
 * section or single lines found by offset. The sample gives 1000 / 6 = 166 crafts, so 166 x 150 =
 * 24900 units to pack, and most expected figures follow from that. Leftover units that do not fill
 * a pack are left out of the pack totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_sink.h"

namespace tessaly {
namespace {

using namespace test;

using Lines = std::vector<std::string>;

CalcEntries Packed(PackType packType, CalcEntries entries = ThousandCrystals()) {
  entries.Pack = packType;
  return entries;
}

// The lines after the batch section.
Lines PackSection(const Lines& report) {
  // The batch section takes 11 lines, or 2 when material is short: the recipe and the shortage.
  // The slice keeps the blank line that opens the pack section, so the line offsets within a pack
  // count that blank as 0.
  const auto batchEnd = report[kMaterialsLine].starts_with("Недостаточное") ? 2 : 11;
  return Lines(report.begin() + batchEnd, report.end());
}

// One rope a pack at 2000: the price is 300 x 7 + 2000 = 4100 and the cost 300 x 800 / 150 + 2000
// = 3600. The totals are 83 times these: 340300, 298800 and 41500.
TEST(PackReportTest, PacksOf300) {
  const Lines report = Report(SoulshotRecipe(), Packed(PackType::PacksOf300));
  ASSERT_EQ(report.size(), kBatchLines + kPackLines);
  EXPECT_EQ(PackSection(report),
            (Lines{"", "Выбрана упаковка в пакеты по 300 штук.", "Всего получится 83 пакетов.",
                   "Для упаковки понадобится 24900 Soulshot: D Grade и 83 Rope of Magic: D Grade.",
                   "", "Цена 1 упаковки: 4,1к.", "Себестоимость 1 упаковки: 3,6к.",
                   "Прибыль с 1 упаковки: 0,5к.", "", "Цена партии: 340,3к.",
                   "Себестоимость партии: 298,8к.", "Прибыль c партии: 41,5к."}));
}

// 24900 units fill 24 packs and leave 900 unpacked. With 3 ropes a pack the price is 7000 + 6000 =
// 13000, and the cost 5333.33 + 6000 is shown as 11,33к.
TEST(PackReportTest, PacksOf1000) {
  EXPECT_EQ(PackSection(Report(SoulshotRecipe(), Packed(PackType::PacksOf1000))),
            (Lines{"", "Выбрана упаковка в пакеты по 1000 штук.", "Всего получится 24 пакетов.",
                   "Для упаковки понадобится 24000 Soulshot: D Grade и 72 Rope of Magic: D Grade.",
                   "", "Цена 1 упаковки: 13к.", "Себестоимость 1 упаковки: 11,33к.",
                   "Прибыль с 1 упаковки: 1,67к.", "", "Цена партии: 312к.",
                   "Себестоимость партии: 272к.", "Прибыль c партии: 40к."}));
}

TEST(PackReportTest, NoPackTypeChosenPacksBy1000) {
  EXPECT_EQ(Report(SoulshotRecipe(), Packed(PackTypeAt(kNoChoice))),
            Report(SoulshotRecipe(), Packed(PackType::PacksOf1000)));
}

// The section's opening blank line must be absent too, or the count would be one higher.
TEST(PackReportTest, NoPackingAddsNoLine) {
  EXPECT_EQ(Report(SoulshotRecipe(), Packed(PackType::None)).size(), kBatchLines);
}

// The Cyrillic and Latin letters look alike on screen, so the raw Windows-1251 bytes are compared:
// \xf1 is the Cyrillic one, in the line for one pack, and a plain c the Latin one, in the line for
// all packs.
TEST(PackReportTest, TheBatchProfitLinesOfBothSectionsUseTheLatinC) {
  RecordingSink sink;
  BuildReport(SoulshotRecipe(), Packed(PackType::PacksOf300), ',', sink);
  ASSERT_EQ(sink.rawLines.size(), kBatchLines + kPackLines);
  EXPECT_EQ(sink.rawLines[kBatchLines + kPackProfitLine].substr(0, 12),
            "\xcf\xf0\xe8\xe1\xfb\xeb\xfc \xf1 1 ");
  EXPECT_EQ(sink.rawLines[kBatchLines + kPacksProfitLine].substr(0, 10),
            "\xcf\xf0\xe8\xe1\xfb\xeb\xfc c ");
}

TEST(PackReportTest, ExactlyOnePack) {
  CalcEntries entries = Packed(PackType::PacksOf300);
  entries.MaterialCount = 12;  // 2 crafts of 150 units
  const Lines section = PackSection(Report(SoulshotRecipe(), entries));
  ASSERT_EQ(section.size(), kPackLines);
  EXPECT_EQ(section[kPackCountLine], "Всего получится 1 пакетов.");
  EXPECT_EQ(section[kPackMaterialsLine],
            "Для упаковки понадобится 300 Soulshot: D Grade и 1 Rope of Magic: D Grade.");
  // With a single pack, the batch total equals the price of that pack, 4100.
  EXPECT_EQ(section[kPacksPriceLine], "Цена партии: 4,1к.");
}

TEST(PackReportTest, TooFewUnitsForOnePack) {
  CalcEntries entries = Packed(PackType::PacksOf300);
  entries.MaterialCount = 6;  // 150 units
  const Lines report = Report(SoulshotRecipe(), entries);
  EXPECT_EQ(report.size(), kBatchLines + kPackSizeLine + 2);  // the size, then the shortage
  EXPECT_EQ(PackSection(report), (Lines{"", "Выбрана упаковка в пакеты по 300 штук.",
                                        "Недостаточное количество материалов для упаковки."}));
}

// 5 crystals do not reach the 6 of one craft, yet the pack section still follows, with its own
// shortage line.
TEST(PackReportTest, FollowsTheShortageOfMaterial) {
  CalcEntries entries = Packed(PackType::PacksOf1000);
  entries.MaterialCount = 5;
  EXPECT_EQ(Report(SoulshotRecipe(), entries),
            (Lines{"Рецепт: 6 Crystal: D Grade + 20 Soul Ore = 150 Soulshot: D Grade",
                   "Недостаточное количество материалов для крафта.", "",
                   "Выбрана упаковка в пакеты по 1000 штук.",
                   "Недостаточное количество материалов для упаковки."}));
}

// Ropes count equally in price and cost, so without them both drop by 2000, to 2100 and 1600, and
// the profit stays 500.
TEST(PackReportTest, PacksWithoutRopes) {
  TRecipe recipe = SoulshotRecipe();
  recipe.RopeSmallPack = 0;
  const Lines section = PackSection(Report(recipe, Packed(PackType::PacksOf300)));
  EXPECT_EQ(section[kPackMaterialsLine],
            "Для упаковки понадобится 24900 Soulshot: D Grade и 0 Rope of Magic: D Grade.");
  EXPECT_EQ(section[kPackPriceLine], "Цена 1 упаковки: 2,1к.");
  EXPECT_EQ(section[kPackCostLine], "Себестоимость 1 упаковки: 1,6к.");
  EXPECT_EQ(section[kPackProfitLine], "Прибыль с 1 упаковки: 0,5к.");
}

TEST(PackReportTest, RopePriceFollowsTheGrade) {
  TRecipe recipe = SoulshotRecipe();
  recipe.Grade = "S";
  CalcEntries entries = Packed(PackType::PacksOf300);
  entries.CrystalPrices = {0, 0, 0, 0, 100};
  // Grade S takes the fifth price: 300 x 7 + 1000 = 3100. The first price, 2000, would give 4100
  // and expose a wrong index.
  entries.RopePrices = {2000, 0, 0, 0, 1000};
  EXPECT_EQ(PackSection(Report(recipe, entries))[kPackPriceLine], "Цена 1 упаковки: 3,1к.");
}

// An empty grade has no letter: no crystal or rope price, and nothing between the colon and
// "Grade" in the titles.
TEST(PackReportTest, EmptyGrade) {
  TRecipe recipe = SoulshotRecipe();
  recipe.Grade = "";
  const Lines report = Report(recipe, Packed(PackType::PacksOf300));
  ASSERT_EQ(report.size(), kBatchLines + kPackLines);
  EXPECT_EQ(report[kRecipeLine], "Рецепт: 6 Crystal:  Grade + 20 Soul Ore = 150 Soulshot:  Grade");
  EXPECT_EQ(report[kMaterialsLine], "Для крафта понадобится 996 Crystal:  Grade и 3320 Soul Ore.");
  // Only the ore is left in the cost: 20 x 10 / 150 = 1.33.
  EXPECT_EQ(report[kUnitCostLine], "Себестоимость 1 Soulshot:  Grade: 1,33а.");
  EXPECT_EQ(report[kBatchLines + kPackMaterialsLine],
            "Для упаковки понадобится 24900 Soulshot:  Grade и 83 Rope of Magic:  Grade.");
  EXPECT_EQ(report[kBatchLines + kPackPriceLine], "Цена 1 упаковки: 2,1к.");
}

TEST(PackReportTest, LargeBatchesShowTheirTruePackFigures) {
  TRecipe recipe = SoulshotRecipe();
  recipe.Crystals = 1;
  recipe.SoulOre = 0;
  recipe.Product = 65535;
  recipe.RopeBigPack = 255;
  CalcEntries entries = Packed(PackType::PacksOf1000);
  // The unit and rope counts exceed 32 bits: 65535000 packs x 255 ropes = 16711425000. The total
  // price, 65535000 x 1255000000, is about 8.2 x 10^16, beyond the 2^53 up to which a double holds
  // every whole number.
  entries.MaterialCount = 1000000;  // 65535 * 10^6 units
  entries.CrystalPrices = {0, 0, 0, 0, 0};
  entries.RopePrices = {1000000, 0, 0, 0, 0};
  entries.ProductPrice = 1000000;
  const Lines section = PackSection(Report(recipe, entries));
  ASSERT_EQ(section.size(), kPackLines);
  EXPECT_EQ(section[kPackCountLine], "Всего получится 65535000 пакетов.");
  EXPECT_EQ(section[kPackMaterialsLine],
            "Для упаковки понадобится 65535000000 Soulshot: D Grade и 16711425000 Rope of Magic: "
            "D Grade.");
  EXPECT_EQ(section[kPackPriceLine], "Цена 1 упаковки: 1255000к.");
  // Crystals are free and no ore is used, so the 255 ropes at 1000000 are the whole cost.
  EXPECT_EQ(section[kPackCostLine], "Себестоимость 1 упаковки: 255000к.");
  EXPECT_EQ(section[kPacksPriceLine], "Цена партии: 82246425000000к.");
  EXPECT_EQ(section[kPacksProfitLine], "Прибыль c партии: 65535000000000к.");
}

}  // namespace
}  // namespace tessaly
