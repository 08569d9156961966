// The calculation behind the calculate button: the check of the entries, the batch and packing
// figures and the lines of the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/entry_codes.h"
#include "records/grades.h"
#include "records/records.h"

namespace tessaly {

// The entries of the main window that a calculation reads.
struct CalcEntries {
  int RecipeIndex = kNoChoice;                   // rtl
  CraftType Craft = CraftType::FromMaterial;     // ctg
  PackType Pack = PackType::None;                // ptg
  MaterialBox Material = MaterialBox::Crystals;  // t1_m
  std::int32_t MaterialCount = 0;                // t1_c
  std::int32_t ItemCount = 1;                    // t2_c
  std::int32_t ItemCrystals = 0;                 // t2_c2
  std::int32_t ItemPrice = 0;                    // t2_p, in thousands
  std::int32_t SoulOrePrice = 0;                 // o1p
  std::int32_t SpiritOrePrice = 0;               // o2p
  PerGrade<std::int32_t> CrystalPrices{};        // c1p .. c5p
  PerGrade<std::int32_t> RopePrices{};           // r1p .. r5p
  std::int32_t ProductPrice = 0;                 // s1p
  std::int32_t TravelCost = 0;                   // t1p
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
