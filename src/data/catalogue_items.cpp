/*
 * Loads the item catalogue, appending one item per child of the root in file order.
 */
#include "data/catalogue.h"
#include "data/catalogue_file.h"

namespace tessaly {

namespace {

TItem ItemFrom(const TXmlNode& element) {
  TItem item;
  item.Name = element.Attribute.Value;
  item.Grade = TextField(element, "grade");
  // Values past 65535 wrap: 70000 is stored as 4464.
  item.Crystals = Narrow16(IntegerField(element, "crystals"));
  item.Price = Narrow16(IntegerField(element, "price"));
  return item;
}

}  // namespace

void LoadItems(TXml& document, const std::string& fileName, std::vector<TItem>& items) {
  const TXmlNode& root = CatalogueRoot(document, fileName, "items", "items.xml");
  // Existing items count too, since the new ones are appended behind them.
  items.reserve(items.size() + root.Children.Count());
  for (int index = 0; index < root.Children.Count(); ++index) {
    items.push_back(ItemFrom(*root.Children.NodeAt(index)));
  }
}

}  // namespace tessaly
