// The figures of one batch: what a craft needs and yields, how many crafts the material allows,
// and what the batch costs and is worth.
//
// Whole numbers are 64-bit so that large entries show their true figures instead of wrapping
// at 32 bits; within the 32-bit range the results are the same. With the fields' maxima (see
// entry_codes.h) the largest of them, Quantity, stays below 7 * 10^16.
#pragma once

#include <cstdint>
#include <string>

#include "calc/calculation.h"
#include "calc/extended_arithmetic.h"

namespace tessaly {

// What the entries and the recipe give before the report is started.
struct BatchInputs {
  std::int64_t OrePrice = 0;
  std::int64_t OreCount = 0;
  std::string OreTitle;
  std::int64_t Crystals = 0;
  std::int64_t CrystalPrice = 0;
  std::int64_t RopePrice = 0;
  std::int64_t ProductPrice = 0;
  std::int64_t TravelCost = 0;
  std::int64_t Product = 0;
  std::int64_t MaterialAmount = 0;    // pieces of the material that limits the crafts
  std::int64_t MaterialPerCraft = 0;  // what one craft takes of it: the divisor of CraftCount
};

struct BatchFigures {
  std::int64_t MaterialCost = 0;
  double UnitCost = 0;
  std::int64_t CraftCount = 0;
  std::int64_t Quantity = 0;
  double BatchCost = 0;
  // Kept in extended precision, where it is exact below 2^64: the largest batches at the
  // highest price pass the range of 64-bit integers.
  Extended BatchPrice = 0;
};

// Throws the division failure of the crystal price when crystallising items that give no
// crystals; this happens before anything of the report is touched.
BatchInputs GatherBatchInputs(const TRecipe& recipe, const CalcEntries& entries);

// Throws a division failure for a recipe whose Product is 0 or whose dividing material is 0.
BatchFigures ComputeBatchFigures(const BatchInputs& inputs);

}  // namespace tessaly
