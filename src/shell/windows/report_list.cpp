/*
 * Reads the report back from the rows' own text, top to bottom.
 */
#include "shell/windows/report_list.h"

namespace tessaly {

QString ReportList::ReportText() const {
  QStringList lines;
  for (int row = 0; row < count(); ++row) {
    const QString line = item(row)->text().trimmed();
    if (!line.isEmpty()) lines << line;
  }
  // A line feed only separates lines, so a blank report gives an empty string.
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tessaly
