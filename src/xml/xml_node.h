// The node tree of an XML document: elements with a name, at most one attribute, a text and
// child elements. Texts are 8-bit (Windows-1251) and compared byte by byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class TXmlNode;

// The one attribute an element may carry; an empty Name means the element has none.
struct TXmlNodeAttribute {
  std::string Name;
  std::string Value;  // never holds a double quote

  void SetName(std::string_view text);   // trimmed of codes 0..32
  void SetValue(std::string_view text);  // trimmed, then every double quote removed
};

// An ordered list that owns its nodes. Current is the element under which AddTag places the
// next node: for a node's Children it starts as that node, for a document's Nodes as null,
// and the reader keeps the element open at the moment there.
class TXmlNodeList {
 public:
  explicit TXmlNodeList(TXmlNode* current = nullptr);
  ~TXmlNodeList();  // frees the nodes from the last to the first, without recursion
  TXmlNodeList(const TXmlNodeList&) = delete;
  TXmlNodeList& operator=(const TXmlNodeList&) = delete;

  int Count() const;
  TXmlNode* NodeAt(int index) const;                  // throws ListIndexError outside the list
  TXmlNode* NodeByName(std::string_view name) const;  // first exact match, or null
  int Add(std::unique_ptr<TXmlNode> node);            // appends; gives the node's index

  // The reader's moves: open a new element under Current and make it Current; close Current.
  TXmlNode* AddTag(std::string_view tagText);
  void CloseCurrent();

  TXmlNode* Current = nullptr;

 private:
  friend class TXmlNode;
  std::vector<std::unique_ptr<TXmlNode>> nodes_;
};

class TXmlNode {
 public:
  explicit TXmlNode(TXmlNode* parent);
  virtual ~TXmlNode();
  TXmlNode(const TXmlNode&) = delete;
  TXmlNode& operator=(const TXmlNode&) = delete;

  // Sets Name and Attribute from a tag text such as <recipe name="a b">.
  virtual void ParseTag(std::string_view tagText);

  std::string OpeningTag() const;
  std::string ClosingTag() const;
  int Depth() const;  // Parent links up to the top level
  bool IsLeaf() const;

  TXmlNodeList Children;
  TXmlNodeAttribute Attribute;
  std::string Name;
  TXmlNode* Parent = nullptr;
  std::string Text;  // held escaped
};

// Leaf access. Each accepts a missing node, so that a NodeByName lookup can be passed straight on.
std::int32_t AsInteger(const TXmlNode* node);  // 0 for none; throws ConversionError
std::string AsString(const TXmlNode* node);    // Text as held; empty for none
void SetInteger(TXmlNode* node, std::int32_t value);
void SetText(TXmlNode* node, std::string_view text);  // stores the text escaped
std::string UnescapedText(const TXmlNode* node);

}  // namespace tessaly
