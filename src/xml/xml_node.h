// The node tree of an XML document: elements with a name, at most one attribute, a text and
// child elements. Texts are 8-bit (Windows-1251) and compared byte by byte.
//
// Nodes that the reader makes live in their document's store (xml_store.h, which says why);
// nodes made with new and handed to a list with Add are owned as before.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "xml/xml_string.h"

namespace tessaly {

class TXmlNode;
class XmlStore;
struct MarkedTag;

// The one attribute an element may carry; an empty Name means the element has none.
struct TXmlNodeAttribute {
  XmlString Name;
  XmlString Value;  // never holds a double quote

  void SetName(std::string_view text);   // trimmed of codes 0..32
  void SetValue(std::string_view text);  // trimmed, then every double quote removed
};

// An ordered list that owns its nodes. Current is the element under which AddTag places the
// next node: for a node's Children it starts as that node, for a document's Nodes as null,
// and the reader keeps the element open at the moment there.
//
// The nodes are an array of pointers (cut from the store when the list lives in one), so that
// NodeAt is a look-up and an element costs 24 bytes more than a leaf.
class TXmlNodeList {
 public:
  explicit TXmlNodeList(TXmlNode* current = nullptr) : Current(current) {}
  ~TXmlNodeList();  // frees the nodes from the last to the first, without recursion
  TXmlNodeList(const TXmlNodeList&) = delete;
  TXmlNodeList& operator=(const TXmlNodeList&) = delete;

  int Count() const { return static_cast<int>(count_); }
  TXmlNode* NodeAt(int index) const;  // throws ListIndexError outside the list
  // The first exact match, or null; a const list yields a node to read only.
  TXmlNode* NodeByName(std::string_view name);
  const TXmlNode* NodeByName(std::string_view name) const;
  int Add(std::unique_ptr<TXmlNode> node);  // appends; gives the node's index

  // The reader's moves: open a new element under Current and make it Current; close Current.
  TXmlNode* AddTag(std::string_view tagText);
  void CloseCurrent();

  // AddTag for a reader whose tag text lives in `store`: the node is made there, and its name
  // and attribute are views of the tag text wherever they can be. The second takes the places
  // in the tag text that the reader's walk over it has marked.
  TXmlNode* AddTag(std::string_view tagText, XmlStore& store);
  TXmlNode* AddTag(const MarkedTag& tag, XmlStore& store);

  TXmlNode* Current = nullptr;

 private:
  friend class TXmlNode;
  friend class XmlStore;
  friend class ListSnapshot;

  static constexpr std::uint32_t kInStore = 1;  // this list (and its node) lives in a store

  // A list's array holds 4 nodes at first (an element with children mostly has several), then
  // doubles: its capacity follows from the count and needs no field of its own.
  static constexpr std::uint32_t kFirstCapacity = 4;
  static bool IsFull(std::uint32_t count) {
    return count == 0 || (count >= kFirstCapacity && (count & (count - 1)) == 0);
  }

  bool InStore() const { return flags_ & kInStore; }
  void Grow();  // room for one node more
  // Makes a node under Current and makes it Current; its name and attribute are still empty.
  TXmlNode* OpenIn(XmlStore& store);

  TXmlNode** nodes_ = nullptr;
  std::uint32_t count_ = 0;
  std::uint32_t flags_ = 0;
};

class TXmlNode {
 public:
  // Children starts with this node as its Current; Name, Text and the attribute start empty.
  explicit TXmlNode(TXmlNode* parent) : Children(this), Parent(parent) {}
  virtual ~TXmlNode();
  TXmlNode(const TXmlNode&) = delete;
  TXmlNode& operator=(const TXmlNode&) = delete;

  // Sets Name and Attribute from a tag text such as <recipe name="a b">.
  virtual void ParseTag(std::string_view tagText);

  std::string OpeningTag() const;
  std::string ClosingTag() const;
  int Depth() const;  // Parent links up to the top level
  bool IsLeaf() const { return Children.Count() == 0; }

  // Members in an order that leaves no padding: a node takes 104 bytes.
  TXmlNodeList Children;
  TXmlNode* Parent = nullptr;
  TXmlNodeAttribute Attribute;
  XmlString Name;
  XmlString Text;  // held escaped

 private:
  friend class XmlStore;
  friend class TXmlNodeList;

  bool InStore() const { return Children.InStore(); }
  void MarkInStore();
  // ParseTag with views of `tagText` (which lives in `store`) wherever they can be.
  void ParseTagIn(std::string_view tagText, XmlStore& store);
  // The same from the places that the reader marked in the tag text as it walked over it.
  void ParseMarkedTag(const MarkedTag& tag, XmlStore& store);
};

// Nodes are cut from a store's chunks, 600 to a chunk: a node that grew would make every loaded
// document larger (a catalogue holds about 3.5 times its file in nodes).
static_assert(sizeof(TXmlNode) == 104, "a node is a list, a parent, an attribute and two texts");

// Leaf access. Each accepts a missing node, so that a NodeByName lookup can be passed straight on.
std::int32_t AsInteger(const TXmlNode* node);  // 0 for none; throws ConversionError
std::string AsString(const TXmlNode* node);    // Text as held; empty for none
void SetInteger(TXmlNode* node, std::int32_t value);
void SetText(TXmlNode* node, std::string_view text);  // stores the text escaped
std::string UnescapedText(const TXmlNode* node);

}  // namespace tessaly
