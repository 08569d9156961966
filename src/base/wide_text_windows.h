// Windows' own text is UTF-16; the program's file names are UTF-8 and its texts Windows-1251.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// UTF-8 (a file name) as Windows' wide text; a malformed sequence becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view text);

// Text of the given code page (CP_ACP for the ANSI one) as Windows' wide text.
std::wstring CodePageToWide(std::string_view text, unsigned codePage);

// Windows' wide text as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

}  // namespace tessaly
