// Text routines of the XML documents. Positions are counted from 1, as the escaping rules are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly {

// First position at or after `position` where `search` occurs in `text`, or 0 when none does.
std::size_t FindFrom(std::string_view search, std::string_view text, std::size_t position);

// Replaces every occurrence from left to right; inserted text is never searched again.
void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement);

// The five entities &amp; &lt; &gt; &apos; &quot;, in the order the documents apply them.
std::string EscapeText(std::string_view text);
std::string UnescapeText(std::string_view text);

// Removes leading and trailing characters of codes 0 to 32.
std::string_view Trim(std::string_view text);

}  // namespace tessaly
