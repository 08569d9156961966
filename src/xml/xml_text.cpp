#include "xml/xml_text.h"

#include "xml/escaping.h"

namespace tessaly {

std::size_t FindFrom(std::string_view search, std::string_view text, std::size_t position) {
  if (search.empty() || position > text.size()) return 0;
  const std::size_t start = position == 0 ? 0 : position - 1;
  const std::size_t found = text.find(search, start);
  return found == std::string_view::npos ? 0 : found + 1;
}

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement) {
  if (search.empty()) return;
  std::size_t found = text.find(search);
  if (found == std::string::npos) return;
  // Built in one pass: the search resumes after each replacement, so the result is the same
  // as deleting and inserting in place, without moving the tail of the text every time.
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  while (found != std::string::npos) {
    result.append(text, from, found - from);
    result.append(replacement);
    from = found + search.size();
    found = text.find(search, from);
  }
  result.append(text, from, std::string::npos);
  text = std::move(result);
}

std::string EscapeText(std::string_view text) {
  std::string result;
  AssignEscaped(result, text);
  return result;
}

std::string UnescapeText(std::string_view text) {
  std::string result;
  AppendUnescaped(result, text);
  return result;
}

std::string_view Trim(std::string_view text) {
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace tessaly
