#include "base/cp1251.h"
#include "calc/calculation.h"

namespace tessaly {

// Prices are not checked: 0 is a valid price. With no craft type chosen nothing is checked.
bool EntriesComplete(const CalcEntries& entries) {
  if (entries.craftType == CraftType::FromMaterial) return entries.materialCount != 0;
  if (entries.craftType == CraftType::CrystallisingItems) {
    return entries.itemCount != 0 && entries.itemCrystals != 0 && entries.itemPrice != 0;
  }
  return true;
}

std::string IncompleteEntriesWarning() {
  return "Не все необходимые для расчетов данные введены."_cp1251;
}

}  // namespace tessaly
