#include "xml/tag_text.h"

#include <string_view>

#include "xml/xml_node.h"

namespace tessaly {
namespace {

// A name can begin with a slash or a question mark when the tag it came from began with control
// characters, which the reader trims away. Written straight after the less-than sign it would
// read back as a closing tag or a declaration and move every later element; after a blank it
// reads back as the same name, since the reader trims the blank too.
bool NeedsSeparatedName(std::string_view name) {
  return !name.empty() && (name.front() == '/' || name.front() == '?');
}

}  // namespace

void AppendOpeningTag(std::string& line, const TXmlNode& node) {
  line += '<';
  if (NeedsSeparatedName(node.Name)) line += ' ';
  line += node.Name.View();
  if (!node.Attribute.Name.empty()) {
    line += ' ';
    line += node.Attribute.Name.View();
    line += "=\"";
    line += node.Attribute.Value.View();
    line += '"';
  }
  line += '>';
}

void AppendClosingTag(std::string& line, const TXmlNode& node) {
  line += "</";
  line += node.Name.View();
  line += '>';
}

std::size_t TagsSize(const TXmlNode& node) {
  const TXmlNodeAttribute& attribute = node.Attribute;
  const std::size_t attributeSize =
      attribute.Name.empty() ? 0 : attribute.Name.size() + attribute.Value.size() + 4;
  const std::size_t separator = NeedsSeparatedName(node.Name) ? 1 : 0;
  return 2 * node.Name.size() + separator + attributeSize + 5;
}

}  // namespace tessaly
