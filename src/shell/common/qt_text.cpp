/*
 * Each conversion passes through UTF-8, the form that QString's std::string functions and the
 * code-page helpers share.
 */
#include "shell/common/qt_text.h"

#include "base/cp1251.h"

namespace tessaly {

QString ToQt(std::string_view cp1251) {
  return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

std::string FromQt(const QString& text) {
  return Utf8ToCp1251(text.toStdString());
}

QString UiText(std::string_view utf8) {
  return ToQt(Utf8ToCp1251(utf8));
}

}  // namespace tessaly
