// Where each value lives in config.xml. Lookups only ever find elements: the program never adds
// one, so a value whose element is missing reads as 0 and takes no write.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings.h"
#include "xml/xml_node.h"

namespace tessaly {

using ElementPath = std::vector<std::string_view>;

// Starts among the top-level elements and takes at each level the first child of exactly that
// name; null as soon as one is missing. A const list yields a node to read only.
TXmlNode* FindElement(TXmlNodeList& topLevel, const ElementPath& path);
const TXmlNode* FindElement(const TXmlNodeList& topLevel, const ElementPath& path);

// The path of the element that holds a box's value.
const ElementPath& PathOf(Setting setting);
// The same path joined with "/" ("prices/crystal/d"): the name a price goes by outside the
// document, as a selling price's ProductPriceElement::PathText gives it.
std::string PathText(Setting setting);

// The top-level element `name` when it holds at least one element, otherwise null.
const TXmlNode* SectionWithData(const TXmlNodeList& topLevel, std::string_view name);

}  // namespace tessaly
