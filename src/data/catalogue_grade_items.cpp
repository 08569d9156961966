#include "data/catalogue.h"

namespace tessaly {

// The scan runs over the whole catalogue, however long: a narrow counter would wrap past 65535
// and silently drop or repeat items.
std::vector<const TItem*> GradeItemsOf(const std::vector<TItem>& items, const std::string& grade) {
  std::vector<const TItem*> selected;
  for (const TItem& item : items) {
    if (item.Grade == grade) selected.push_back(&item);
  }
  return selected;
}

std::vector<std::string> ItemBoxEntries(const std::vector<const TItem*>& items) {
  std::vector<std::string> entries;
  entries.reserve(items.size() + 1);
  for (const TItem* item : items) entries.push_back(item->Name);
  entries.push_back(OtherItemEntry());
  return entries;
}

}  // namespace tessaly
