#include "xml/tag_text.h"

#include "xml/xml_node.h"

namespace tessaly {

void AppendOpeningTag(std::string& line, const TXmlNode& node) {
  line += '<';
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
  return 2 * node.Name.size() + attributeSize + 5;
}

}  // namespace tessaly
