/*
 * Converts by way of UTF-16, as Windows converts only between a code page and wide text: ToWide
 * decodes, FromWide encodes, and each direction chains the two.
 */
#include <windows.h>

#include "system_cp1251.h"

namespace tessaly::test {
namespace {

constexpr unsigned kCp1251 = 1251;

std::wstring ToWide(const std::string& text, unsigned codePage) {
  // A byte never gives more than one wide unit; a four-byte UTF-8 sequence gives two.
  std::wstring wide(text.size(), L'\0');
  const int length = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), wide.data(),
                                           static_cast<int>(wide.size()));
  // Malformed input makes the call return 0, so the result is empty.
  wide.resize(static_cast<std::size_t>(length));
  return wide;
}

std::string FromWide(const std::wstring& wide, unsigned codePage) {
  // A wide unit takes at most three bytes in UTF-8.
  std::string text(wide.size() * 4, '\0');
  const int length =
      ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                            static_cast<int>(text.size()), nullptr, nullptr);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

std::string SystemCp1251ToUtf8(const std::string& bytes) {
  return FromWide(ToWide(bytes, kCp1251), CP_UTF8);
}

std::string SystemUtf8ToCp1251(const std::string& utf8) {
  return FromWide(ToWide(utf8, CP_UTF8), kCp1251);
}

}  // namespace tessaly::test
