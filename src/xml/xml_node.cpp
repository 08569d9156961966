#include "xml/xml_node.h"

#include <algorithm>

#include "xml/xml_text.h"

namespace tessaly {

void TXmlNodeAttribute::SetName(std::string_view text) {
  Name.assign(Trim(text));
}

void TXmlNodeAttribute::SetValue(std::string_view text) {
  Value.assign(Trim(text));
  // The writer puts the value between double quotes, so it must never hold one.
  std::erase(Value, '"');
}

TXmlNode::TXmlNode(TXmlNode* parent) : Children(this), Parent(parent) {
  Attribute.SetName("");
  Attribute.SetValue("");
}

// The children go with Children, whose destructor frees every descendant without recursion.
TXmlNode::~TXmlNode() = default;

int TXmlNode::Depth() const {
  int depth = 0;
  for (const TXmlNode* up = Parent; up != nullptr; up = up->Parent) ++depth;
  return depth;
}

bool TXmlNode::IsLeaf() const {
  return Children.Count() == 0;
}

}  // namespace tessaly
