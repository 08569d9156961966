#include "tree_compare.h"

#include <string>
#include <utility>
#include <vector>

namespace tessaly {
namespace {

// The reader turns every line end into CR LF, so a text that ends in the lone CR of an element
// left open at the end of the file reads back with CR LF: the same text to the reader.
std::string LineEndsUnified(std::string_view text) {
  std::string unified;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    unified += text[i] == '\r' ? '\n' : text[i];
  }
  return unified;
}

bool SameNode(const TXmlNode& left, const TXmlNode& right) {
  if (left.Name != right.Name || left.Attribute.Name != right.Attribute.Name) return false;
  // The writer leaves out an attribute without a name, value and all.
  if (!left.Attribute.Name.empty() && left.Attribute.Value != right.Attribute.Value) return false;
  if (left.IsLeaf() != right.IsLeaf()) return false;
  return !left.IsLeaf() || LineEndsUnified(left.Text) == LineEndsUnified(right.Text);
}

}  // namespace

bool SameWrittenTree(const TXmlNodeList& left, const TXmlNodeList& right) {
  std::vector<std::pair<const TXmlNodeList*, const TXmlNodeList*>> pending{{&left, &right}};
  while (!pending.empty()) {
    auto [a, b] = pending.back();
    pending.pop_back();
    if (a->Count() != b->Count()) return false;
    for (int i = 0; i < a->Count(); ++i) {
      const TXmlNode& x = *a->NodeAt(i);
      const TXmlNode& y = *b->NodeAt(i);
      if (!SameNode(x, y)) return false;
      pending.emplace_back(&x.Children, &y.Children);
    }
  }
  return true;
}

}  // namespace tessaly
