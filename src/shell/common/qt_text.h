// The one crossing between the program's Windows-1251 texts and the Unicode texts of Qt.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tessaly {

// A Windows-1251 text as Qt shows it.
QString ToQt(std::string_view cp1251);
// A text that Qt holds, as Windows-1251 bytes; a character outside the code page becomes "?".
std::string FromQt(const QString& text);
// A text of the windows written in this program's UTF-8 source, as Qt shows it: the same text as
// ToQt("…"_cp1251), the way through the program's own code page kept.
QString UiText(std::string_view utf8);

}  // namespace tessaly
