#include <cstring>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "xml/xml_node.h"
#include "xml/xml_store.h"

namespace tessaly {

TXmlNodeList::~TXmlNodeList() {
  // A list in a store is never destroyed: the store frees its memory as a whole.
  // A self-closing tag leaves its element open, so a file can nest as deep as it is long.
  // Freeing such a chain node by node through the destructors would exhaust the stack; instead
  // each node hands its children over to this loop before it goes. Nodes that live in a store
  // are left to it.
  std::vector<TXmlNode*> pending;
  auto handOver = [&pending](TXmlNodeList& list) {
    for (std::uint32_t i = list.count_; i-- > 0;) {
      if (!list.nodes_[i]->InStore()) pending.push_back(list.nodes_[i]);
    }
    list.count_ = 0;
  };
  handOver(*this);
  while (!pending.empty()) {
    TXmlNode* node = pending.back();
    pending.pop_back();
    handOver(node->Children);
    delete node;
  }
  delete[] nodes_;
}

TXmlNode* TXmlNodeList::NodeAt(int index) const {
  if (index < 0 || index >= Count()) throw ListIndexError(index);
  return nodes_[index];
}

const TXmlNode* TXmlNodeList::NodeByName(std::string_view name) const {
  for (std::uint32_t i = 0; i < count_; ++i) {
    if (nodes_[i]->Name == name) return nodes_[i];
  }
  return nullptr;
}

TXmlNode* TXmlNodeList::NodeByName(std::string_view name) {
  // The node is this list's own, so a writable list hands it out writable.
  return const_cast<TXmlNode*>(std::as_const(*this).NodeByName(name));
}

int TXmlNodeList::Add(std::unique_ptr<TXmlNode> node) {
  if (IsFull(count_)) Grow();
  // A node under a node of a store goes with the store; elsewhere the list deletes it.
  if (InStore()) XmlStore::Of(this).Adopt(node.get());
  nodes_[count_++] = node.release();
  return Count() - 1;
}

void TXmlNodeList::Grow() {
  const std::uint32_t capacity = count_ == 0 ? kFirstCapacity : 2 * count_;
  const std::size_t used = count_ * sizeof(TXmlNode*);
  if (InStore()) {
    // The store keeps what is left behind in its chunks until it goes; growth by doubling keeps
    // that below the size of the list.
    nodes_ = static_cast<TXmlNode**>(
        XmlStore::Of(this).Regrow(nodes_, used, capacity * sizeof(TXmlNode*), alignof(TXmlNode*)));
    return;
  }
  auto* larger = new TXmlNode*[capacity];
  if (count_ > 0) std::memcpy(larger, nodes_, used);
  delete[] nodes_;
  nodes_ = larger;
}

TXmlNode* TXmlNodeList::AddTag(std::string_view tagText) {
  TXmlNodeList& owner = Current == nullptr ? *this : Current->Children;
  if (owner.InStore()) return AddTag(XmlStore::Of(&owner).Copy(tagText), XmlStore::Of(&owner));
  auto node = std::make_unique<TXmlNode>(Current);
  node->ParseTag(tagText);
  TXmlNode* added = node.get();
  owner.Add(std::move(node));
  Current = added;
  return added;
}

TXmlNode* TXmlNodeList::OpenIn(XmlStore& store) {
  TXmlNodeList& owner = Current == nullptr ? *this : Current->Children;
  if (IsFull(owner.count_)) owner.Grow();  // first, so that a failure leaves no node behind
  TXmlNode* node = store.NewNode(Current);
  owner.nodes_[owner.count_++] = node;
  Current = node;
  return node;
}

TXmlNode* TXmlNodeList::AddTag(const MarkedTag& tag, XmlStore& store) {
  TXmlNode* node = OpenIn(store);
  node->ParseMarkedTag(tag, store);
  return node;
}

TXmlNode* TXmlNodeList::AddTag(std::string_view tagText, XmlStore& store) {
  TXmlNode* node = OpenIn(store);
  node->ParseTagIn(tagText, store);
  return node;
}

void TXmlNodeList::CloseCurrent() {
  // More closing tags than opening ones: the surplus ones close nothing.
  if (Current != nullptr) Current = Current->Parent;
}

}  // namespace tessaly
