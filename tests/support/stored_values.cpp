/*
 * Finds an element by its path of names and reads the integer it holds.
 */
#include "stored_values.h"

#include <stdexcept>

#include "base/cp1251.h"
#include "data/settings_paths.h"

namespace tessaly::test {

const TXmlNode* ElementAt(const TXml& document, const std::vector<std::string>& path) {
  std::vector<std::string> names;
  names.reserve(path.size());
  // A name with letters beyond ASCII would not match if left in UTF-8.
  for (const std::string& name : path) names.push_back(Utf8ToCp1251(name));
  return FindElement(document.Nodes, ElementPath(names.begin(), names.end()));
}

std::string PathText(const std::vector<std::string>& path) {
  std::string text;
  for (const std::string& name : path) text += (text.empty() ? "" : "/") + name;
  return text;
}

std::int32_t StoredInteger(const std::string& fileName, const std::vector<std::string>& path) {
  TXml document;
  document.LoadFromFile(fileName);
  const TXmlNode* element = ElementAt(document, path);
  // AsInteger gives 0 for a null node, so without this check a missing element would pass for a
  // stored zero.
  if (element == nullptr) throw std::runtime_error("no " + PathText(path) + " in " + fileName);
  return AsInteger(element);
}

}  // namespace tessaly::test
