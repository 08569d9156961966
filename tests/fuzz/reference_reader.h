// The dialect's reader written plainly, step by step over a whole text as the rules state it: a
// yardstick for the reader, which walks the bytes once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml/xml_node.h"

namespace tessaly {

struct ReferenceNode {
  std::string name, attributeName, attributeValue, text;
  std::vector<int> children;
  int parent = -1;
};

struct ReferenceDocument {
  std::vector<ReferenceNode> nodes;
  std::vector<int> topLevel;
  int current = -1;

  void Load(std::string_view bytes);  // as TXml::LoadFromBytes
};

// Whether the document holds the same tree, texts and open element as the reference.
bool SameAsReference(const TXmlNodeList& nodes, const ReferenceDocument& reference);

}  // namespace tessaly
