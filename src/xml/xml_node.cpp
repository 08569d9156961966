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

// Children starts with this node as its Current; Name, Text and the attribute start empty.
TXmlNode::TXmlNode(TXmlNode* parent) : Children(this), Parent(parent) {}

// The children go with Children, whose destructor frees every descendant without recursion.
TXmlNode::~TXmlNode() = default;

int TXmlNode::Depth() const {
  int depth = 0;
  for (const TXmlNode* up = Parent; up != nullptr; up = up->Parent) ++depth;
  return depth;
}

void TXmlNode::MarkInStore() {
  Children.flags_ |= TXmlNodeList::kInStore;
  for (XmlString* text : {&Attribute.Name, &Attribute.Value, &Name, &Text}) {
    XmlStore::MarkInStore(*text);
  }
}

}  // namespace tessaly
