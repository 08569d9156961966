// The calculation behind the calculate button: the check of the entries, the batch and packing
// figures and the lines of the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/entry_codes.h"
#include "records/records.h"

namespace tessaly {

// The entries of the main window that a calculation reads.
struct CalcEntries {
  int recipeIndex = kNoChoice;                  // rtl
  int craftType = CraftType::FromMaterial;      // ctg
  int packType = PackType::None;                // ptg
  int material = MaterialBox::Crystals;         // t1_m
  std::int32_t materialCount = 0;               // t1_c
  std::int32_t itemCount = 1;                   // t2_c
  std::int32_t itemCrystals = 0;                // t2_c2
  std::int32_t itemPrice = 0;                   // t2_p, in thousands
  std::int32_t soulOrePrice = 0;                // o1p
  std::int32_t spiritOrePrice = 0;              // o2p
  std::array<std::int32_t, 5> crystalPrices{};  // c1p .. c5p: grades D, C, B, A, S
  std::array<std::int32_t, 5> ropePrices{};     // r1p .. r5p
  std::int32_t productPrice = 0;                // s1p
  std::int32_t travelCost = 0;                  // t1p
};

// Where the report goes: the results window's list.
class ReportSink {
 public:
  virtual ~ReportSink() = default;
  virtual void Clear() = 0;
  virtual void AddResultLine(const std::string& line) = 0;
};

// False when the chosen craft type lacks an amount; the window then shows the warning.
bool EntriesComplete(const CalcEntries& entries);
// "Не все необходимые для расчетов данные введены."
std::string IncompleteEntriesWarning();

// The recipe at the recipe box's index; throws "List index out of bounds (%d)" outside.
const TRecipe& RecipeAt(const std::vector<TRecipe>& recipes, int index);

// Clears the sink and appends the batch section, then the packing section when a packing is
// chosen. A failed division throws Failure, with the lines appended so far left in the sink.
void BuildReport(const TRecipe& recipe, const CalcEntries& entries, char decimalSeparator,
                 ReportSink& sink);

// A money figure rounded to hundredths: "133,3", "5,33", "0", "-1,67".
std::string FormatReportNumber(double value, char decimalSeparator);

}  // namespace tessaly
