// Escaping and unescaping into existing strings: the reader replaces an element's text once for
// every run of text it meets, and the writer builds each line in one string.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Whether EscapeText changes the text.
bool NeedsEscaping(std::string_view text);

// target becomes EscapeText(text).
void AssignEscaped(std::string& target, std::string_view text);

// Appends UnescapeText(text) to target.
void AppendUnescaped(std::string& target, std::string_view text);

}  // namespace tessaly
