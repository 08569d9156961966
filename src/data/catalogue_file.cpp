/*
 * Opens a catalogue for both loaders and reads its records' fields. The returned root refers into
 * the document, so the document must outlive it and not be reloaded meanwhile.
 */
#include "data/catalogue_file.h"

#include "base/failure.h"
#include "data/startup_messages.h"

namespace tessaly {

const TXmlNode& CatalogueRoot(TXml& document, const std::string& fileName,
                              std::string_view rootName, std::string_view shownName) {
  document.LoadFromFile(fileName);
  const TXmlNode* root = document.Nodes.NodeByName(rootName);
  // The null test must come first, as the count is read through the pointer.
  if (root == nullptr || root->Children.Count() == 0) throw FatalError(NoDataMessage(shownName));
  return *root;
}

std::int32_t IntegerField(const TXmlNode& record, std::string_view name) {
  return AsInteger(record.Children.NodeByName(name));
}

std::string TextField(const TXmlNode& record, std::string_view name) {
  return AsString(record.Children.NodeByName(name));
}

}  // namespace tessaly
