// The packing of a batch into packs of 300 or 1000 units, each tied with Rope of Magic.
#pragma once

#include <cstdint>

#include "calc/batch_figures.h"

namespace tessaly {

struct PackSettings {
  bool Chosen = false;
  std::int64_t PackSize = 0;
  std::int64_t RopesPerPack = 0;
};

struct PackFigures {
  std::int64_t PackCount = 0;
  std::int64_t PackPrice = 0;  // one pack with its ropes
  double PackCost = 0;         // one pack with its ropes
};

// No packing, packs of 300 or packs of 1000.
PackSettings PackSettingsFor(const TRecipe& recipe, PackType packType);

// Only the whole packs count; units left over are not packed.
PackFigures ComputePackFigures(const PackSettings& pack, const BatchInputs& inputs,
                               const BatchFigures& batch);

}  // namespace tessaly
