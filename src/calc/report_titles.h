// The names under which the report shows the product, the crystals and the rope.
#pragma once

#include <string>

#include "records/records.h"

namespace tessaly {

struct ReportTitles {
  std::string ProductTitle;  // "<shown name>: D Grade"
  std::string CrystalTitle;  // "Crystal: D Grade"
  std::string RopeTitle;     // "Rope of Magic: D Grade"
};

// The recipe's name with its first "_" shown as a space; later ones stay.
std::string ShownName(const std::string& name);

ReportTitles TitlesFor(const TRecipe& recipe);

}  // namespace tessaly
