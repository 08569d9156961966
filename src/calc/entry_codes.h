// The main window's entries as the engine reads them: the choices of its choice boxes, and the
// maxima of its numeric fields (the common one in records/field_range.h).
#pragma once

#include <cstdint>

#include "records/field_range.h"

namespace tessaly {

// A choice box gives the index of its chosen option or entry, -1 when none is chosen. The
// index becomes one of the choices below once, where the box is read; an index that names no
// option falls to the choice its reader handles it as.
inline constexpr int kNoChoice = -1;

// ctg. Without a craft type nothing is checked and the batch is worked out as crystallising
// items, its crafts counted in the material that t1_m names.
enum class CraftType { None, FromMaterial, CrystallisingItems };

// ptg. None chosen, or an index past the last option, packs by 1000 like the last option.
enum class PackType { None, PacksOf300, PacksOf1000 };

// The units in one pack of the type; 0 without a packing.
constexpr std::int64_t PackSize(PackType type) {
  if (type == PackType::None) return 0;
  return type == PackType::PacksOf300 ? 300 : 1000;
}

// t1_m: what the amount in t1_c counts; the ore entry shows the recipe's ore. None chosen
// counts the ore.
enum class MaterialBox { Crystals, Ore };

// The choices at a box's index, and back: the index of each choice's option or entry.
constexpr CraftType CraftTypeAt(int index) {
  if (index == 0) return CraftType::FromMaterial;
  if (index == 1) return CraftType::CrystallisingItems;
  return CraftType::None;
}
constexpr int IndexOf(CraftType type) {
  return type == CraftType::None ? kNoChoice : static_cast<int>(type) - 1;
}
constexpr PackType PackTypeAt(int index) {
  if (index == 0) return PackType::None;
  if (index == 1) return PackType::PacksOf300;
  return PackType::PacksOf1000;
}
constexpr int IndexOf(PackType type) {
  return static_cast<int>(type);
}
constexpr MaterialBox MaterialAt(int index) {
  return index == 0 ? MaterialBox::Crystals : MaterialBox::Ore;
}
constexpr int IndexOf(MaterialBox material) {
  return static_cast<int>(material);
}

// The item price is entered in thousands and may stand for far dearer things than a unit of
// product, so its field takes a hundred times more.
inline constexpr std::int32_t kItemPriceMaximum = 100000000;

}  // namespace tessaly
