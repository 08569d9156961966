/*
 * Converts between 8-bit code pages, UTF-8 and wide text with a pair of system calls: the first,
 * given no buffer, measures the result, and the second fills a string of that length.
 */
#include "base/wide_text_windows.h"

#include <windows.h>

namespace tessaly {

std::wstring CodePageToWide(std::string_view text, unsigned codePage) {
  // The system call treats a size of 0 as an error, so empty text returns early.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::wstring Utf8ToWide(std::string_view text) {
  return CodePageToWide(text, CP_UTF8);
}

std::string WideToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace tessaly
