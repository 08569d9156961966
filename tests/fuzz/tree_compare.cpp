#include "tree_compare.h"

#include <utility>
#include <vector>

namespace tessaly {
namespace {

bool SameNode(const TXmlNode& left, const TXmlNode& right) {
  if (left.Name != right.Name || left.Attribute.Name != right.Attribute.Name) return false;
  // The writer leaves out an attribute without a name, value and all.
  if (!left.Attribute.Name.empty() && left.Attribute.Value != right.Attribute.Value) return false;
  if (left.IsLeaf() != right.IsLeaf()) return false;
  return !left.IsLeaf() || left.Text == right.Text;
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
