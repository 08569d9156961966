#include "shell/accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QListWidget>

#include "shell/accessibility/accessible_drop_down.h"
#include "shell/accessibility/accessible_field.h"
#include "shell/accessibility/accessible_report.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/numeric_field.h"
#include "shell/windows/form_output.h"

namespace tessaly {
namespace {

// Qt asks once per class of the object's hierarchy, the most derived first; the answer is kept
// for the object's life.
QAccessibleInterface* ProgramAccessible(const QString& key, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (key == QLatin1String(NumericField::staticMetaObject.className())) {
    return new AccessibleField(static_cast<NumericField*>(widget));
  }
  if (key == QLatin1String("QComboBox")) {
    if (auto* list = dynamic_cast<DropDownList*>(widget)) return new AccessibleDropDown(list);
  }
  // A plain frame holds controls; Qt 6.4 gives it the role of a top-level window, and a screen
  // reader then drops the focus events of every control inside.
  if (key == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject) {
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  }
  // A plain widget that is a window is the main window; Qt 6.4 exposes it as a filler.
  if (key == QLatin1String("QWidget") && widget->isWindow()) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (key == QLatin1String("QDialog")) {
    if (auto* output = dynamic_cast<TOutput*>(widget)) return new AccessibleReportWindow(output);
  }
  if (key == QLatin1String("QListWidget")) {
    if (dynamic_cast<TOutput*>(widget->parentWidget()) != nullptr) {
      return new AccessibleReport(static_cast<QListWidget*>(widget));
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(ProgramAccessible);
}

}  // namespace tessaly
