#include "shell/common/accessible_label.h"

namespace tessaly {

QString AccessibleLabel(const QString& label) {
  QString name;
  // "&&" is an ampersand of the text; a single one marks the mnemonic letter after it.
  for (qsizetype at = 0; at < label.size(); ++at) {
    if (label[at] == QLatin1Char('&') && ++at == label.size()) break;
    name += label[at];
  }
  name = name.trimmed();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

QString AccessibleLabel(const QString& group, const QString& label) {
  return AccessibleLabel(group) + QStringLiteral(", ") + AccessibleLabel(label);
}

}  // namespace tessaly
