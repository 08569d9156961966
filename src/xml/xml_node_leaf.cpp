// Reading and writing the text of a leaf element. Every operation accepts a missing node, so
// that the data files' lookups by name can be passed straight on.
#include "base/int_text.h"
#include "xml/xml_node.h"
#include "xml/xml_text.h"

namespace tessaly {

std::int32_t AsInteger(const TXmlNode* node) {
  if (node == nullptr) return 0;
  return StrToInt(node->Text);
}

std::string AsString(const TXmlNode* node) {
  if (node == nullptr) return {};
  return node->Text.Str();
}

void SetInteger(TXmlNode* node, std::int32_t value) {
  if (node == nullptr) return;
  // Digits and a minus need no escaping, so the number is stored as it is.
  node->Text = IntToStr(value);
}

void SetText(TXmlNode* node, std::string_view text) {
  if (node == nullptr) return;
  node->Text = EscapeText(text);
}

std::string UnescapedText(const TXmlNode* node) {
  if (node == nullptr) return {};
  return UnescapeText(node->Text);
}

}  // namespace tessaly
