#include <algorithm>

#include "data/settings.h"

namespace tessaly {

namespace {

// Only A-Z: every other byte, Cyrillic letters of Windows-1251 included, keeps its case.
std::string LowerLatin(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return text;
}

}  // namespace

// Only the first space becomes "_": a name with a second space keeps it, and the reader takes
// such a tag whole as the element's name, so the key still finds its element.
std::string ProductPriceKey(std::string_view recipeName) {
  std::string key(recipeName);
  if (auto space = key.find(' '); space != std::string::npos) key[space] = '_';
  return LowerLatin(std::move(key));
}

std::string GradeKey(std::string_view grade) {
  return LowerLatin(std::string(grade));
}

}  // namespace tessaly
