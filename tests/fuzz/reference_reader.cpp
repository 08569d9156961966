/*
 * Builds an element tree from bytes in separate plain steps and checks a TXmlNodeList against it.
 * Load first makes the line ends uniform, then goes from tag to text to tag. The nodes lie in one
 * flat vector and refer to each other by index; current is the open element, moved down by an
 * opening tag and up by a closing one. Load adds to what the document already holds, so a
 * comparison needs a fresh one.
 */
#include "reference_reader.h"

#include <algorithm>
#include <utility>

#include "xml/xml_text.h"

namespace tessaly {
namespace {

// The bytes up to the first NUL, split into lines at CR LF, a lone CR or a lone LF, each line
// followed by CR LF, the last one too.
std::string UniformText(std::string_view bytes) {
  // Without a NUL, find gives npos and substr keeps everything.
  bytes = bytes.substr(0, bytes.find('\0'));
  std::string text;
  std::size_t lineStart = 0;
  while (lineStart < bytes.size()) {
    std::size_t lineEnd = lineStart;
    while (lineEnd < bytes.size() && bytes[lineEnd] != '\r' && bytes[lineEnd] != '\n') ++lineEnd;
    text.append(bytes.substr(lineStart, lineEnd - lineStart));
    text += "\r\n";
    // CR LF is one line end; taken as two, it would add an empty line.
    if (lineEnd < bytes.size() && bytes[lineEnd] == '\r' && lineEnd + 1 < bytes.size() &&
        bytes[lineEnd + 1] == '\n') {
      ++lineEnd;
    }
    lineStart = lineEnd + 1;
  }
  return text;
}

// The quotes go first, so the trim also reaches blanks that stood just inside them.
std::string Unquoted(std::string_view text) {
  std::string result(text);
  std::erase(result, '"');
  return std::string(Trim(result));
}

// For <item name="x"> the name is item, the attribute name and its value x. Without an equals sign
// the whole trimmed content is the name, inner blanks included.
void SplitInto(ReferenceNode& node, std::string_view tag) {
  std::string_view name = tag.substr(1, tag.size() - 2);  // without < and >
  name = Trim(name);
  if (name.find('=') == std::string_view::npos) {
    node.name = name;
    return;
  }
  const std::size_t blank = name.find(' ');
  std::string_view rest = blank == std::string_view::npos ? name : name.substr(blank);
  node.name = blank == std::string_view::npos ? std::string_view() : name.substr(0, blank);
  node.attributeName = Unquoted(rest.substr(0, rest.find('=')));
  // Without a quote nothing is cut off, so <a n=5> gets the value n=5.
  const std::size_t quote = rest.find('"');
  if (quote != std::string_view::npos) rest.remove_prefix(quote);
  node.attributeValue = Unquoted(rest);
}

}  // namespace

void ReferenceDocument::Load(std::string_view bytes) {
  const std::string text = UniformText(bytes);
  if (text.empty()) return;
  // The index of the final LF, which the walk leaves out: "<a>x" hands on the text x and a CR.
  const std::size_t last = text.size() - 1;
  std::size_t i = 0;
  while (i < last) {
    if (text[i] == '<') {
      const std::size_t end = text.find('>', i + 1);
      // An unclosed tag ends the load; the nodes so far stay, and so does the open element.
      if (end == std::string::npos) return;
      const std::string_view tag = std::string_view(text).substr(i, end - i + 1);
      if (tag[1] == '/') {
        // The name in a closing tag is not compared: it closes whatever is open, and at the top
        // level it does nothing.
        if (current >= 0) current = nodes[current].parent;
      } else if (tag[1] != '?') {
        ReferenceNode node;
        node.parent = current;
        SplitInto(node, tag);
        nodes.push_back(std::move(node));
        const int added = static_cast<int>(nodes.size()) - 1;
        (current >= 0 ? nodes[current].children : topLevel).push_back(added);
        current = added;
      }
      i = end + 1;
    } else {
      const std::size_t end = std::min(text.find('<', i), last);
      // A later run of text replaces the earlier one: <a>x<b></b>y leaves y in a. Text outside
      // every element is dropped.
      if (current >= 0) nodes[current].text = EscapeText(text.substr(i, end - i));
      i = end;
    }
  }
}

bool SameAsReference(const TXmlNodeList& nodes, const ReferenceDocument& reference) {
  // A list of pending pairs instead of recursion, so deeply nested input cannot exhaust the call
  // stack.
  std::vector<std::pair<const TXmlNodeList*, const std::vector<int>*>> pending{
      {&nodes, &reference.topLevel}};
  while (!pending.empty()) {
    auto [list, indices] = pending.back();
    pending.pop_back();
    // Checked first, because the loop uses one index for both lists.
    if (list->Count() != static_cast<int>(indices->size())) return false;
    for (int i = 0; i < list->Count(); ++i) {
      const TXmlNode& node = *list->NodeAt(i);
      const ReferenceNode& expected = reference.nodes[(*indices)[i]];
      if (node.Name != expected.name || node.Attribute.Name != expected.attributeName ||
          node.Attribute.Value != expected.attributeValue || node.Text != expected.text) {
        return false;
      }
      // The open element is the same node in both.
      if ((nodes.Current == &node) != (reference.current == (*indices)[i])) return false;
      pending.emplace_back(&node.Children, &expected.children);
    }
  }
  return (nodes.Current == nullptr) == (reference.current < 0);
}

}  // namespace tessaly
