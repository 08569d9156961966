// How the reader moves through the tree, and how one tag text becomes a name and an attribute.
#include <algorithm>

#include "xml/xml_node.h"
#include "xml/xml_text.h"

namespace tessaly {

void TXmlNode::ParseTag(std::string_view tagText) {
  std::string_view name = tagText;
  if (name.starts_with('<')) name.remove_prefix(1);
  if (name.ends_with('>')) name.remove_suffix(1);
  name = Trim(name);
  if (name.find('=') == std::string_view::npos) {
    // No attribute: blanks, slashes and all stay in the name.
    Name.assign(name);
    return;
  }

  const std::size_t blank = name.find(' ');
  std::string_view rest = blank == std::string_view::npos ? name : name.substr(blank);
  Name.assign(blank == std::string_view::npos ? std::string_view() : name.substr(0, blank));

  // With the equals sign only before the first blank ("a=b c"), the rest names the attribute
  // whole, as it gives the value whole when it has no quote; the writer's <a=b c="c"> then
  // reads back as the same element.
  // A double quote in the name would read back as the start of the value, which would then take
  // in the rest of the name at every save and read: the name keeps no quotes, like the value.
  std::string attributeName(rest.substr(0, rest.find('=')));
  std::erase(attributeName, '"');
  Attribute.SetName(attributeName);

  const std::size_t quote = rest.find('"');
  if (quote != std::string_view::npos) rest.remove_prefix(quote);
  // With the quotes gone first, SetValue comes down to trimming what remains.
  std::string& value = Attribute.Value;
  value.clear();
  for (char c : rest) {
    if (c != '"') value.push_back(c);
  }
  value.assign(Trim(value));
}

TXmlNode* TXmlNodeList::AddTag(std::string_view tagText) {
  auto node = std::make_unique<TXmlNode>(Current);
  node->ParseTag(tagText);
  TXmlNode* added = node.get();
  TXmlNodeList& owner = Current == nullptr ? *this : Current->Children;
  owner.Add(std::move(node));
  Current = added;
  return added;
}

void TXmlNodeList::CloseCurrent() {
  // More closing tags than opening ones: the surplus ones close nothing.
  if (Current != nullptr) Current = Current->Parent;
}

}  // namespace tessaly
