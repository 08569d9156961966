/*
 * Brings system texts into Windows-1251: the locale's codeset decides whether the bytes are
 * copied, read as UTF-8 or first run through iconv. Full paths and error descriptions both end in
 * that conversion.
 */
#include "base/system_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/utf8_path.h"

namespace tessaly {
namespace {

// The text in UTF-8 through the system's converter from `codeset`; a byte it cannot take
// becomes "?".
std::string ThroughIconv(std::string_view text, const char* codeset) {
  const iconv_t converter = ::iconv_open("UTF-8", codeset);
  // With no converter for the codeset the bytes stay unchanged, and the caller then reads them as
  // UTF-8.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string utf8;
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[256];
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = ::iconv(converter, &in, &inLeft, &out, &outLeft);
    utf8.append(buffer, static_cast<std::size_t>(out - buffer));
    // E2BIG only means the 256-byte buffer is full, so the next pass continues with the rest. Any
    // other error puts "?" for one input byte and steps past it; without that step the loop would
    // stall on the same byte.
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      utf8 += '?';
      ++in;
      --inLeft;
    }
  }
  ::iconv_close(converter);
  return utf8;
}

bool TakenAsUtf8(const char* codeset) {
  return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

}  // namespace

std::string SystemTextToCp1251(std::string_view text) {
  const char* codeset = ::nl_langinfo(CODESET);
  if (std::strcmp(codeset, "CP1251") == 0) return std::string(text);
  return Utf8ToCp1251(TakenAsUtf8(codeset) ? std::string(text) : ThroughIconv(text, codeset));
}

std::string FullPath(const std::string& fileName) {
  std::error_code ignored;
  const auto absolute = std::filesystem::absolute(PathFromUtf8(fileName), ignored);
  // Normalising works on the text alone: "a/../b" becomes "b" without following links.
  return SystemTextToCp1251(ignored ? fileName : Utf8FromPath(absolute.lexically_normal()));
}

std::string SystemErrorText(int errnum) {
  std::string text = SystemTextToCp1251(std::strerror(errnum));
  while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
  return text;
}

}  // namespace tessaly
