// What the plan remembers between runs: its size, in the user's settings folder beside the other
// windows' preferences, never in config.xml.
#include <QSettings>

#include "shell/common/window_centring.h"
#include "shell/plan/form_plan.h"

namespace tessaly {
namespace {

const QString kSize = QStringLiteral("plan/size");
// The first time, room for the entries beside the plan's longest lines.
constexpr QSize kFirstSize(820, 480);

}  // namespace

void TPlan::RestoreSize() {
  const QSize size = QSettings().value(kSize).toSize();
  resize(size.isValid() ? size : sizeHint().expandedTo(kFirstSize));
  CentreWhenShown(*this);
}

void TPlan::SaveSize() const {
  QSettings().setValue(kSize, size());
}

}  // namespace tessaly
