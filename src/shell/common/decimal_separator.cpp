/*
 * Fits the system's decimal point into one char.
 */
#include "shell/common/decimal_separator.h"

#include <QLocale>

#include "shell/common/qt_text.h"

namespace tessaly {

char UserDecimalSeparator() {
  const std::string separator = FromQt(QLocale::system().decimalPoint());
  // "?" is what FromQt gives for a character outside the code page.
  if (separator.size() != 1 || separator == "?") return '.';
  return separator.front();
}

}  // namespace tessaly
