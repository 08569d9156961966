#include "xml/xml_node.h"

#include <string>

#include "xml/xml_store.h"
#include "xml/xml_text.h"

namespace tessaly {

void TXmlNodeAttribute::SetName(std::string_view text) {
  Name = Trim(text);
}

void TXmlNodeAttribute::SetValue(std::string_view text) {
  // The writer puts the value between double quotes, so it must never hold one.
  std::string value(Trim(text));
  std::erase(value, '"');
  Value = value;
}

// The children go with Children, whose destructor frees every descendant without recursion.
TXmlNode::~TXmlNode() = default;

int TXmlNode::Depth() const {
  int depth = 0;
  for (const TXmlNode* up = Parent; up != nullptr; up = up->Parent) ++depth;
  return depth;
}

}  // namespace tessaly
