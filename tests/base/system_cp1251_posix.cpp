/*
 * Converts whole strings between CP1251 and UTF-8 with iconv, both directions through one helper.
 * A failure comes back as a marker text in angle brackets, which then shows up in the test's
 * failed comparison.
 */
#include <iconv.h>

#include "system_cp1251.h"

namespace tessaly::test {
namespace {

std::string IconvConvert(const char* to, const char* from, const std::string& text) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return "<no converter>";
  std::string input = text;
  // One call is enough: no CP1251 byte needs more than three bytes in UTF-8.
  std::string output(text.size() * 4 + 4, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) return "<not convertible>";
  // iconv counts outLeft down: for the euro byte, 8 - 5 leaves 3.
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string SystemCp1251ToUtf8(const std::string& bytes) {
  return IconvConvert("UTF-8", "CP1251", bytes);
}

std::string SystemUtf8ToCp1251(const std::string& utf8) {
  return IconvConvert("CP1251", "UTF-8", utf8);
}

}  // namespace tessaly::test
