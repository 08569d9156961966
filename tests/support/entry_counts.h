// How many options and entries the main window's choice boxes offer, for the stand-ins that play
// them; the program itself reads an index through the choices of calc/entry_codes.h.
#pragma once

namespace tessaly::test {

inline constexpr int kCraftTypeOptions = 2;  // ctg
inline constexpr int kPackTypeOptions = 3;   // ptg
inline constexpr int kMaterialEntries = 2;   // t1_m

}  // namespace tessaly::test
