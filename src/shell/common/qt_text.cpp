/*
 * Converts both ways through UTF-8, the form QString and the cp1251 functions share.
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

}  // namespace tessaly
