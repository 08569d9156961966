#include "base/cp1251.h"
#include "calc/calculation.h"

namespace tessaly {

// Prices are not checked: 0 is a valid price. With no craft type chosen nothing is checked.
bool EntriesComplete(const CalcEntries& entries) {
  if (entries.Craft == CraftType::FromMaterial) return entries.MaterialCount != 0;
  if (entries.Craft == CraftType::CrystallisingItems) {
    return entries.ItemCount != 0 && entries.ItemCrystals != 0 && entries.ItemPrice != 0;
  }
  return true;
}

std::string IncompleteEntriesWarning() {
  return "Не все необходимые для расчетов данные введены."_cp1251;
}

}  // namespace tessaly
