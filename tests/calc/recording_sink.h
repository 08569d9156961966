// A results list that keeps the report's lines, in UTF-8 so that the expectations read as text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "calc/calculation.h"

namespace tessaly::test {

class RecordingSink : public ReportSink {
 public:
  void Clear() override {
    lines.clear();
    ++clears;
  }
  void AddResultLine(const std::string& line) override {
    rawLines.push_back(line);
    lines.push_back(Cp1251ToUtf8(line));
  }

  std::vector<std::string> lines;
  std::vector<std::string> rawLines;  // the Windows-1251 bytes as appended, never cleared
  int clears = 0;
};

// Where each line of a full batch section stands; the section opens every report, and an empty
// line stands after its quantity and after its unit figures.
inline constexpr std::size_t kRecipeLine = 0;
inline constexpr std::size_t kMaterialsLine = 1;
inline constexpr std::size_t kQuantityLine = 2;
inline constexpr std::size_t kUnitPriceLine = 4;
inline constexpr std::size_t kUnitCostLine = 5;
inline constexpr std::size_t kUnitProfitLine = 6;
inline constexpr std::size_t kBatchPriceLine = 8;
inline constexpr std::size_t kBatchCostLine = 9;
inline constexpr std::size_t kBatchProfitLine = 10;
inline constexpr std::size_t kBatchLines = 11;

// Where each line of a full pack section stands, counted from the section's first line, which
// is empty; another empty line stands after its materials and after its figures for one pack.
inline constexpr std::size_t kPackSizeLine = 1;
inline constexpr std::size_t kPackCountLine = 2;
inline constexpr std::size_t kPackMaterialsLine = 3;
inline constexpr std::size_t kPackPriceLine = 5;
inline constexpr std::size_t kPackCostLine = 6;
inline constexpr std::size_t kPackProfitLine = 7;
inline constexpr std::size_t kPacksPriceLine = 9;
inline constexpr std::size_t kPacksCostLine = 10;
inline constexpr std::size_t kPacksProfitLine = 11;
inline constexpr std::size_t kPackLines = 12;

// The recipe of the worked example: 6 crystals and 20 Soul Ore give 150 units of grade D.
inline TRecipe SoulshotRecipe() {
  TRecipe recipe;
  recipe.Name = "Soulshot";
  recipe.Material = RecipeMaterial::SoulOre;
  recipe.SoulOre = 20;
  recipe.Crystals = 6;
  recipe.Product = 150;
  recipe.Grade = "d";
  recipe.RopeSmallPack = 1;
  recipe.RopeBigPack = 3;
  return recipe;
}

// 1000 crystals at 100, ore at 10, selling at 7, travel 500; rope of grade D at 2000.
inline CalcEntries ThousandCrystals() {
  CalcEntries entries;
  entries.RecipeIndex = 0;
  entries.Craft = CraftType::FromMaterial;
  entries.Material = MaterialBox::Crystals;
  entries.MaterialCount = 1000;
  entries.CrystalPrices = {100, 0, 0, 0, 0};
  entries.RopePrices = {2000, 0, 0, 0, 0};
  entries.SoulOrePrice = 10;
  entries.ProductPrice = 7;
  entries.TravelCost = 500;
  return entries;
}

inline std::vector<std::string> Report(const TRecipe& recipe, const CalcEntries& entries,
                                       char decimalSeparator = ',') {
  RecordingSink sink;
  BuildReport(recipe, entries, decimalSeparator, sink);
  return sink.lines;
}

}  // namespace tessaly::test
