// The overview's rows against the report: for every sample recipe, under entries of each packing
// and each material, every figure of a row reads exactly as the report writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "calc/entry_codes.h"
#include "calc/overview_rows.h"
#include "data/catalogue.h"
#include "data/product_prices.h"
#include "fake_controls.h"
#include "file_bytes.h"
#include "recording_sink.h"

namespace tessaly::test {
namespace {

// What the report writes after a line's last ": ", for the first line that begins with `start`
// after `skip` such lines; empty when there is none.
std::string FigureAfter(const std::vector<std::string>& lines, const std::string& start,
                        int skip = 0) {
  for (const std::string& line : lines) {
    if (!line.starts_with(start) || skip-- > 0) continue;
    return line.substr(line.rfind(": ") + 2);
  }
  return {};
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Units(double value) {
  return Cp1251ToUtf8(FormatReportNumber(value, ',') + "а."_cp1251);
}
std::string Thousands(double value) {
  return Cp1251ToUtf8(FormatReportNumber(value, ',') + "к."_cp1251);
}
// A whole amount in а. as a figure in thousands, rounded once.
double InThousandsOf(std::int64_t amount) {
  return static_cast<double>(static_cast<Extended>(amount) / 1000);
}

// The row of a recipe checked figure by figure against the report with the same entries.
void ExpectRowMatchesReport(const TRecipe& recipe, CalcEntries entries,
                            std::optional<std::int32_t> price) {
  const OverviewRow row = ComputeOverviewRow(0, recipe, entries, price);
  entries.Craft = CraftType::FromMaterial;
  entries.ProductPrice = price.value_or(0);
  RecordingSink sink;
  BuildReport(recipe, entries, ',', sink);
  const auto& lines = sink.lines;
  SCOPED_TRACE(lines.front());

  ASSERT_FALSE(row.Failed());
  EXPECT_EQ(row.Priced, price.has_value());
  EXPECT_EQ(row.Crafted, !Holds(lines, "Недостаточное количество материалов для крафта."));
  if (row.Crafted) {
    EXPECT_EQ(std::to_string(row.UnitPrice) + "а.", FigureAfter(lines, "Цена 1 "));
    EXPECT_EQ(Units(row.UnitCost), FigureAfter(lines, "Себестоимость 1 "));
    EXPECT_EQ(Units(row.UnitProfit), FigureAfter(lines, "Прибыль с 1 "));
    EXPECT_EQ(std::to_string(row.Units), FigureAfter(lines, "Количество "));
    EXPECT_EQ(Thousands(row.BatchPrice), FigureAfter(lines, "Цена партии: "));
    EXPECT_EQ(Thousands(row.BatchCost), FigureAfter(lines, "Себестоимость партии: "));
    EXPECT_EQ(Thousands(row.BatchProfit), FigureAfter(lines, "Прибыль c партии: "));
  }
  EXPECT_EQ(row.Packed, entries.Pack != PackType::None);
  if (!row.Packed) return;
  EXPECT_EQ(row.HasPackProfit(),
            !Holds(lines, "Недостаточное количество материалов для упаковки."));
  if (!row.HasPackProfit()) return;
  EXPECT_TRUE(Holds(lines, "Всего получится " + std::to_string(row.Packs) + " пакетов."));
  const int batchTotals = row.Crafted ? 1 : 0;  // the pack totals follow the batch totals
  EXPECT_EQ(Thousands(row.PackProfit), FigureAfter(lines, "Прибыль c партии: ", batchTotals));
}

struct SampleData {
  Settings settings;
  FakeControls controls;
  std::vector<TRecipe> recipes;

  SampleData() {
    settings.Load(ExamplePath("config.xml"), controls);
    TXml recipesXml;
    LoadRecipes(recipesXml, ExamplePath("recipes.xml"), recipes, [](const std::string&) {});
  }

  // The main window's entries as the sample settings fill it.
  CalcEntries Entries() const {
    CalcEntries entries;
    entries.Material = MaterialAt(controls.Value(Setting::MaterialType));
    entries.MaterialCount = controls.Value(Setting::MaterialCount);
    entries.SoulOrePrice = controls.Value(Setting::SoulOre);
    entries.SpiritOrePrice = controls.Value(Setting::SpiritOre);
    entries.TravelCost = controls.Value(Setting::Travel);
    const Setting crystals[] = {Setting::CrystalD, Setting::CrystalC, Setting::CrystalB,
                                Setting::CrystalA, Setting::CrystalS};
    const Setting ropes[] = {Setting::RopeD, Setting::RopeC, Setting::RopeB, Setting::RopeA,
                             Setting::RopeS};
    for (int k = 0; k < 5; ++k) {
      entries.CrystalPrices[k] = controls.Value(crystals[k]);
      entries.RopePrices[k] = controls.Value(ropes[k]);
    }
    return entries;
  }
};

struct EntrySet {
  const char* name;
  PackType packType;
  MaterialBox material;
  std::int32_t amount;
  bool highest;  // every price at the field's maximum: figures past 32 bits
};

const EntrySet kEntrySets[] = {
    {"crystals, no packing", PackType::None, MaterialBox::Crystals, 1000, false},
    {"ore, no packing", PackType::None, MaterialBox::Ore, 1000, false},
    {"crystals, packs of 300", PackType::PacksOf300, MaterialBox::Crystals, 20000, false},
    {"ore, packs of 1000", PackType::PacksOf1000, MaterialBox::Ore, 100000, false},
    {"no pack choice", PackTypeAt(kNoChoice), MaterialBox::Crystals, kFieldMaximum, false},
    {"too little for a pack", PackType::PacksOf1000, MaterialBox::Crystals, 50, false},
    {"too little for a craft", PackType::PacksOf300, MaterialBox::Ore, 3, false},
    {"highest prices and amount", PackType::PacksOf1000, MaterialBox::Crystals, kFieldMaximum,
     true},
};

TEST(OverviewRows, EverySampleRecipeReadsAsItsReport) {
  SampleData sample;
  ASSERT_FALSE(sample.recipes.empty());
  for (const EntrySet& set : kEntrySets) {
    SCOPED_TRACE(set.name);
    CalcEntries entries = sample.Entries();
    entries.Craft = CraftType::CrystallisingItems;  // the overview crafts from material
    entries.Pack = set.packType;
    entries.Material = set.material;
    entries.MaterialCount = set.amount;
    if (set.highest) {
      entries.SoulOrePrice = entries.SpiritOrePrice = entries.TravelCost = kFieldMaximum;
      entries.CrystalPrices.fill(kFieldMaximum);
      entries.RopePrices.fill(kFieldMaximum);
    }
    for (const TRecipe& recipe : sample.recipes) {
      std::optional<std::int32_t> price = sample.settings.Prices().ElementOf(recipe).Price();
      ASSERT_TRUE(price.has_value());
      if (set.highest) price = kFieldMaximum;
      ExpectRowMatchesReport(recipe, entries, price);
    }
  }
}

TEST(OverviewRows, RecipeWithoutPriceKeepsItsCostFigures) {
  const OverviewRow row = ComputeOverviewRow(3, SoulshotRecipe(), ThousandCrystals(), {});
  EXPECT_EQ(row.Recipe, 3u);
  EXPECT_FALSE(row.Priced);
  EXPECT_EQ(row.UnitPrice, 0);
  EXPECT_EQ(Units(row.UnitCost), "5,33а.");
  EXPECT_EQ(row.Units, 24900);
  ExpectRowMatchesReport(SoulshotRecipe(), ThousandCrystals(), {});
}

TEST(OverviewRows, ProfitInPercentOfTheUnitCost) {
  const OverviewRow row = ComputeOverviewRow(0, SoulshotRecipe(), ThousandCrystals(), 7);
  // (7 - 800/150) / (800/150) = 31.25 %
  EXPECT_EQ(FormatReportNumber(*row.ProfitPercent, ','), "31,25");
  CalcEntries free = ThousandCrystals();
  free.CrystalPrices.fill(0);
  free.SoulOrePrice = 0;
  EXPECT_FALSE(ComputeOverviewRow(0, SoulshotRecipe(), free, 7).ProfitPercent.has_value());
}

// A fee of 0 changes no figure, to the last bit: the row reads as the report whatever the fee's
// path. A fee of 5 % takes its share off each sale value; the exact amounts are those of the
// worked example: batch 174300 less 8715, packs 83 x 4100 less 5 %.
TEST(OverviewRows, MarketFeeTakenOffTheSales) {
  CalcEntries entries = ThousandCrystals();
  entries.Pack = PackType::PacksOf300;
  const OverviewRow plain = ComputeOverviewRow(0, SoulshotRecipe(), entries, 7);
  const OverviewRow noFee =
      ComputeOverviewRow(0, SoulshotRecipe(), entries, 7, MarketFee::FromHundredths(0));
  for (const auto& [a, b] : {std::pair{plain.UnitProfit, noFee.UnitProfit},
                             {plain.BatchPrice, noFee.BatchPrice},
                             {plain.BatchProfit, noFee.BatchProfit},
                             {plain.PackProfit, noFee.PackProfit},
                             {*plain.ProfitPercent, *noFee.ProfitPercent}}) {
    EXPECT_EQ(a, b);
  }
  EXPECT_EQ(noFee.BatchFee, 0);
  EXPECT_EQ(noFee.NetUnitPrice, 7);
  EXPECT_EQ(noFee.PackPrice, InThousandsOf(83 * 4100));

  const OverviewRow fee =
      ComputeOverviewRow(0, SoulshotRecipe(), entries, 7, MarketFee::FromHundredths(500));
  EXPECT_EQ(fee.UnitPrice, 7);
  EXPECT_EQ(fee.NetUnitPrice, 6.65);
  EXPECT_EQ(Units(fee.UnitProfit), "1,32а.");  // 6.65 - 5.333...
  EXPECT_EQ(FormatReportNumber(*fee.ProfitPercent, ','), "24,69");
  EXPECT_EQ(fee.UnitCost, plain.UnitCost);
  EXPECT_EQ(fee.BatchCost, plain.BatchCost);
  EXPECT_EQ(fee.BatchPrice, InThousandsOf(165585));
  EXPECT_EQ(fee.BatchFee, InThousandsOf(8715));
  EXPECT_EQ(fee.BatchProfit, InThousandsOf(165585 - 133300));
  EXPECT_EQ(fee.PackPrice, InThousandsOf(83 * 3895));
  EXPECT_EQ(fee.PackProfit, InThousandsOf(83 * (3895 - 3600)));
  EXPECT_EQ(fee.BreakEvenPrice, 6);
}

// A recipe whose figures fail carries the report's failure in its row; its neighbours are
// computed as if it were not there.
TEST(OverviewRows, FailureStaysInItsRow) {
  TRecipe noProduct = SoulshotRecipe();
  noProduct.Product = 0;
  TRecipe noCrystals = SoulshotRecipe();
  noCrystals.Crystals = 0;
  const std::vector<TRecipe> recipes = {SoulshotRecipe(), noProduct, noCrystals, SoulshotRecipe()};
  const CalcEntries entries = ThousandCrystals();
  const auto rows = ComputeOverviewRows(recipes, entries, [](std::size_t) { return 7; });
  ASSERT_EQ(rows.size(), 4u);

  for (std::size_t failed : {1u, 2u}) {
    RecordingSink sink;
    std::string message;
    try {
      BuildReport(recipes[failed], entries, ',', sink);
    } catch (const Failure& failure) {
      message = failure.what();
    }
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(rows[failed].FailureMessage, message);
    EXPECT_EQ(rows[failed].Recipe, failed);
    EXPECT_TRUE(rows[failed].Priced);
  }
  for (std::size_t good : {0u, 3u}) {
    EXPECT_FALSE(rows[good].Failed());
    EXPECT_EQ(rows[good].Recipe, good);
    EXPECT_EQ(rows[good].BatchProfit,
              ComputeOverviewRow(0, SoulshotRecipe(), entries, 7).BatchProfit);
  }
}

}  // namespace
}  // namespace tessaly::test
