#include "xml/escaping.h"

namespace tessaly {
namespace {

struct Entity {
  char character;
  std::string_view reference;
};

// The order in which escaping applies them: the ampersand first, so that the ampersands of
// the other entities stay as they are.
constexpr Entity kEntities[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\'', "&apos;"}, {'"', "&quot;"},
};

std::string_view ReferenceOf(char c) {
  for (const Entity& entity : kEntities) {
    if (entity.character == c) return entity.reference;
  }
  return {};
}

// The entity whose reference begins the text, or null.
const Entity* EntityAt(std::string_view text) {
  for (const Entity& entity : kEntities) {
    if (text.starts_with(entity.reference)) return &entity;
  }
  return nullptr;
}

bool IsSpecial(char c) {
  return c == '&' || c == '<' || c == '>' || c == '\'' || c == '"';
}

}  // namespace

bool NeedsEscaping(std::string_view text) {
  for (char c : text) {
    if (IsSpecial(c)) return true;
  }
  return false;
}

void AssignEscaped(std::string& target, std::string_view text) {
  std::size_t special = 0;
  while (special < text.size() && !IsSpecial(text[special])) ++special;
  target.assign(text.substr(0, special));
  // Each character maps on its own, since no reference holds another special character but its
  // own leading ampersand: one pass gives what the five replacements in turn give.
  for (std::size_t i = special; i < text.size(); ++i) {
    const std::string_view reference = ReferenceOf(text[i]);
    if (reference.empty()) {
      target.push_back(text[i]);
    } else {
      target.append(reference);
    }
  }
}

void AppendUnescaped(std::string& result, std::string_view text) {
  // Every reference begins with the one ampersand it holds, so references never overlap and a
  // decoded character never starts another one: a left-to-right pass matches decoding &lt;,
  // &gt;, &apos;, &quot; and &amp; in turn.
  std::size_t from = 0;
  for (std::size_t ampersand = text.find('&'); ampersand != std::string_view::npos;
       ampersand = text.find('&', from)) {
    result.append(text.substr(from, ampersand - from));
    const Entity* entity = EntityAt(text.substr(ampersand));
    result.push_back(entity ? entity->character : '&');
    from = ampersand + (entity ? entity->reference.size() : 1);
  }
  result.append(text.substr(from));
}

}  // namespace tessaly
