// A results list that keeps the report's lines, in UTF-8 so that the expectations read as text.
#pragma once

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "calc/calculation.h"

namespace tessaly::testing {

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

// The recipe of the worked example: 6 crystals and 20 Soul Ore give 150 units of grade D.
inline TRecipe SoulshotRecipe() {
  TRecipe recipe;
  recipe.Name = "Soulshot";
  recipe.Material = 1;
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
  entries.recipeIndex = 0;
  entries.craftType = 0;
  entries.material = 0;
  entries.materialCount = 1000;
  entries.crystalPrices = {100, 0, 0, 0, 0};
  entries.ropePrices = {2000, 0, 0, 0, 0};
  entries.soulOrePrice = 10;
  entries.productPrice = 7;
  entries.travelCost = 500;
  return entries;
}

inline std::vector<std::string> Report(const TRecipe& recipe, const CalcEntries& entries,
                                       char decimalSeparator = ',') {
  RecordingSink sink;
  BuildReport(recipe, entries, decimalSeparator, sink);
  return sink.lines;
}

}  // namespace tessaly::testing
