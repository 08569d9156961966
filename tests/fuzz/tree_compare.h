// Compares what the writer preserves of two trees: names, attributes and leaf texts.
#pragma once

#include "xml/xml_node.h"

namespace tessaly {

// True when both lists hold trees of the same shape with the same names, the same written
// attributes and the same leaf texts. Walks without recursion, as trees may be deep.
bool SameWrittenTree(const TXmlNodeList& left, const TXmlNodeList& right);

}  // namespace tessaly
