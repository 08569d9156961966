/*
 * Counts the whole packs in a batch and prices one pack with its ropes. The count divides by the
 * pack size, which PackSettingsFor leaves at 0 for no packing, so ComputePackFigures may be called
 * only with Chosen set.
 */
#include "calc/pack_figures.h"

namespace tessaly {

PackSettings PackSettingsFor(const TRecipe& recipe, PackType packType) {
  if (packType == PackType::None) return {};
  const bool small = packType == PackType::PacksOf300;
  return {true, PackSize(packType), small ? recipe.RopeSmallPack : recipe.RopeBigPack};
}

PackFigures ComputePackFigures(const PackSettings& pack, const BatchInputs& inputs,
                               const BatchFigures& batch) {
  PackFigures figures;
  // The remainder is dropped: 950 units in packs of 300 make 3 packs.
  figures.PackCount = batch.Quantity / pack.PackSize;
  const std::int64_t ropeCost = pack.RopesPerPack * inputs.RopePrice;
  figures.PackPrice = inputs.ProductPrice * pack.PackSize + ropeCost;
  figures.PackCost =
      static_cast<double>(static_cast<Extended>(pack.PackSize) * batch.UnitCost + ropeCost);
  return figures;
}

}  // namespace tessaly
