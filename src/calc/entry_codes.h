// The main window's entries as the engine reads them: the codes its choice boxes pass, and the
// maxima of its numeric fields.
#pragma once

#include <cstdint>

namespace tessaly {

// A choice box passes the index of its chosen option or entry, -1 when none is chosen. These
// name the indexes that the calculation tells apart; any other index falls to the case its
// reader names.
inline constexpr int kNoChoice = -1;

// ctg
struct CraftType {
  static constexpr int FromMaterial = 0;
  static constexpr int CrystallisingItems = 1;
  static constexpr int Options = 2;
};

// ptg
struct PackType {
  static constexpr int None = 0;
  static constexpr int PacksOf300 = 1;
  static constexpr int PacksOf1000 = 2;
  static constexpr int Options = 3;
};

// t1_m: what the amount in t1_c counts.
struct MaterialBox {
  static constexpr int Crystals = 0;
  static constexpr int Ore = 1;  // the recipe's ore; its entry shows the ore's name
  static constexpr int Entries = 2;
};

// The most a numeric field takes; a larger value is brought down to it. Amounts and prices are
// limited alike so that the batch figures stay within 64-bit whole numbers (see batch_figures.h).
inline constexpr std::int32_t kFieldMaximum = 1000000;
// The item price is entered in thousands and may stand for far dearer things than a unit of
// product, so its field takes a hundred times more.
inline constexpr std::int32_t kItemPriceMaximum = 100000000;

}  // namespace tessaly
