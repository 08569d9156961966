// How one tag text becomes a name and an attribute, and how they become tag texts again.
#include <algorithm>
#include <string>

#include "xml/marked_tag.h"
#include "xml/tag_text.h"
#include "xml/xml_node.h"
#include "xml/xml_store.h"
#include "xml/xml_text.h"

namespace tessaly {
namespace {

// The parts of a tag text, as views of it. The attribute's name and value may still hold the
// double quotes that they lose when they are set.
struct TagParts {
  std::string_view name;
  bool hasAttribute = false;
  std::string_view attributeName;
  std::string_view attributeRest;  // from the first double quote, or the whole rest without one
};

TagParts SplitTag(std::string_view tagText) {
  std::string_view name = tagText;
  if (name.starts_with('<')) name.remove_prefix(1);
  if (name.ends_with('>')) name.remove_suffix(1);
  name = Trim(name);
  // No attribute: blanks, slashes and all stay in the name.
  if (name.find('=') == std::string_view::npos) return {name, false, {}, {}};

  const std::size_t blank = name.find(' ');
  std::string_view rest = blank == std::string_view::npos ? name : name.substr(blank);
  TagParts parts;
  parts.name = blank == std::string_view::npos ? std::string_view() : name.substr(0, blank);
  parts.hasAttribute = true;
  // With the equals sign only before the first blank ("a=b c"), the rest names the attribute
  // whole, as it gives the value whole when it has no quote; the writer's <a=b c="c"> then
  // reads back as the same element.
  parts.attributeName = rest.substr(0, rest.find('='));
  const std::size_t quote = rest.find('"');
  if (quote != std::string_view::npos) rest.remove_prefix(quote);
  parts.attributeRest = rest;
  return parts;
}

bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

// The text with its double quotes removed and then trimmed, as a part of the text itself when
// it is one: no quote at all, or quotes only at its start and where nothing but blanks follow.
bool UnquotedPart(std::string_view text, std::string_view& part) {
  if (text.starts_with('"')) text.remove_prefix(1);
  const std::size_t quote = text.find('"');
  if (quote == std::string_view::npos) {
    part = Trim(text);
    return true;
  }
  const std::string_view after = text.substr(quote + 1);
  if (after.find('"') != std::string_view::npos || !IsBlank(after)) return false;
  part = Trim(text.substr(0, quote));
  return true;
}

std::string Unquoted(std::string_view text) {
  std::string result(text);
  // A double quote in the name would read back as the start of the value, which would then take
  // in the rest of the name at every save and read: the name keeps no quotes, like the value.
  std::erase(result, '"');
  return std::string(Trim(result));
}

}  // namespace

void TXmlNode::ParseTag(std::string_view tagText) {
  const TagParts parts = SplitTag(tagText);
  Name = parts.name;
  if (!parts.hasAttribute) return;
  Attribute.Name = Unquoted(parts.attributeName);
  Attribute.Value = Unquoted(parts.attributeRest);
}

void TXmlNode::ParseTagIn(std::string_view tagText, XmlStore& store) {
  const TagParts parts = SplitTag(tagText);
  XmlStore::Show(Name, parts.name);
  if (!parts.hasAttribute) return;
  for (auto [text, source] : {std::pair{&Attribute.Name, parts.attributeName},
                              std::pair{&Attribute.Value, parts.attributeRest}}) {
    std::string_view part;
    if (!UnquotedPart(source, part)) part = store.Copy(Unquoted(source));
    XmlStore::Show(*text, part);
  }
}

namespace {

std::string_view WithoutBlanks(const char* start, const char* end) {
  while (start < end && *start == ' ') ++start;
  while (end > start && end[-1] == ' ') --end;
  return {start, static_cast<std::size_t>(end - start)};
}

}  // namespace

// The same parts as SplitTag gives, from the marks: the tag holds no code below 33 but blanks,
// so trimming takes blanks only.
void TXmlNode::ParseMarkedTag(const MarkedTag& tag, XmlStore& store) {
  if (tag.general) return ParseTagIn(tag.text, store);
  const char* nameEnd = tag.text.data() + tag.text.size() - 1;  // at the greater-than sign
  while (nameEnd > tag.nameStart && nameEnd[-1] == ' ') --nameEnd;
  if (tag.firstEquals == nullptr) {
    XmlStore::Show(Name, {tag.nameStart, static_cast<std::size_t>(nameEnd - tag.nameStart)});
    return;
  }
  const bool blankInName = tag.firstBlank != nullptr && tag.firstBlank < nameEnd;
  const char* restStart = blankInName ? tag.firstBlank : tag.nameStart;
  const char* equals = blankInName ? tag.equalsAfterBlank : tag.firstEquals;
  const char* attributeNameEnd = equals != nullptr ? equals : nameEnd;

  const int marked = std::min(tag.quoteCount, MarkedTag::kMarkedQuotes);
  int first = 0;  // the first quote of the rest
  while (first < marked && tag.quotes[first] < restStart) ++first;
  const int inRest = tag.quoteCount - first;
  // A quote in the attribute's name, or more than an opening and a closing one in the value.
  if (tag.quoteCount > marked || (inRest > 0 && tag.quotes[first] < attributeNameEnd) ||
      inRest > 2 || (inRest == 2 && tag.quotes[first + 1] != nameEnd - 1)) {
    return ParseTagIn(tag.text, store);
  }
  const char* valueStart = inRest == 0 ? restStart : tag.quotes[first] + 1;
  const char* valueEnd = inRest == 2 ? tag.quotes[first + 1] : nameEnd;

  XmlStore::Show(Name, blankInName ? std::string_view(tag.nameStart, restStart - tag.nameStart)
                                   : std::string_view());
  XmlStore::Show(Attribute.Name, WithoutBlanks(restStart, attributeNameEnd));
  XmlStore::Show(Attribute.Value, WithoutBlanks(valueStart, valueEnd));
}

std::string TXmlNode::OpeningTag() const {
  std::string tag;
  AppendOpeningTag(tag, *this);
  return tag;
}

std::string TXmlNode::ClosingTag() const {
  std::string tag;
  AppendClosingTag(tag, *this);
  return tag;
}

}  // namespace tessaly
