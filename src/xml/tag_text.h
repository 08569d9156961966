// The tag texts of a node as the writer lays them out, appended in place: a large document has
// millions of lines, and each tag built as a string of its own would cost an allocation more.
#pragma once

#include <cstddef>
#include <string>

namespace tessaly {

class TXmlNode;

void AppendOpeningTag(std::string& line, const TXmlNode& node);  // <name> or <name a="v">
void AppendClosingTag(std::string& line, const TXmlNode& node);  // </name>
std::size_t TagsSize(const TXmlNode& node);                      // the size of both tags together

}  // namespace tessaly
