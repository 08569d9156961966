#include "base/failure.h"
#include "xml/xml_node.h"

namespace tessaly {

TXmlNodeList::TXmlNodeList(TXmlNode* current) : Current(current) {}

TXmlNodeList::~TXmlNodeList() {
  // A self-closing tag leaves its element open, so a file can nest as deep as it is long.
  // Freeing such a chain node by node through the destructors would exhaust the stack; instead
  // each node hands its children over to this loop before it goes.
  std::vector<std::unique_ptr<TXmlNode>> pending = std::move(nodes_);
  while (!pending.empty()) {
    std::unique_ptr<TXmlNode> node = std::move(pending.back());
    pending.pop_back();
    std::vector<std::unique_ptr<TXmlNode>>& children = node->Children.nodes_;
    for (std::unique_ptr<TXmlNode>& child : children) pending.push_back(std::move(child));
    children.clear();
  }
}

int TXmlNodeList::Count() const {
  return static_cast<int>(nodes_.size());
}

TXmlNode* TXmlNodeList::NodeAt(int index) const {
  if (index < 0 || index >= Count()) throw ListIndexError(index);
  return nodes_[index].get();
}

TXmlNode* TXmlNodeList::NodeByName(std::string_view name) const {
  for (const std::unique_ptr<TXmlNode>& node : nodes_) {
    if (node->Name == name) return node.get();
  }
  return nullptr;
}

int TXmlNodeList::Add(std::unique_ptr<TXmlNode> node) {
  // An element with children mostly has several: start with room for a few instead of one.
  if (nodes_.empty()) nodes_.reserve(4);
  nodes_.push_back(std::move(node));
  return Count() - 1;
}

}  // namespace tessaly
