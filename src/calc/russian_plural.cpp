/*
 * Picks the noun's form in UTF-8 first, then converts only that form.
 */
#include "calc/russian_plural.h"

#include "base/cp1251.h"

namespace tessaly {

std::string PluralCp1251(std::int64_t count, const RussianNoun& utf8Noun) {
  return Utf8ToCp1251(PluralOf(count, utf8Noun));
}

}  // namespace tessaly
