/*
 * Trims a label and drops one closing colon; "Sale:" with "Price:" gives "Sale, Price", each part
 * cleaned first.
 */
#include "shell/common/accessible_label.h"

namespace tessaly {

QString AccessibleLabel(const QString& label) {
  QString name = label.trimmed();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

QString AccessibleLabel(const QString& group, const QString& label) {
  return AccessibleLabel(group) + QStringLiteral(", ") + AccessibleLabel(label);
}

}  // namespace tessaly
