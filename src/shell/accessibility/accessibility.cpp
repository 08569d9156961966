#include "shell/accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include "shell/accessibility/accessible_drop_down.h"
#include "shell/accessibility/accessible_field.h"
#include "shell/accessibility/accessible_report.h"
#include "shell/accessibility/accessible_status_line.h"
#include "shell/accessibility/quiet_focus_selection.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/status_line.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"
#include "shell/windows/report_list.h"

namespace tessaly {
namespace {

// True when Qt asks for the interface of class T itself.
template <class T>
bool AsksFor(const QString& key) {
  return key == QLatin1String(T::staticMetaObject.className());
}

// Qt asks once per class of the object's hierarchy, the most derived first; the answer is kept
// for the object's life.
QAccessibleInterface* ProgramAccessible(const QString& key, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Every line edit, of every window: Qt 6.4's own never answers a word query at its text's end.
  if (AsksFor<QLineEdit>(key)) return new AccessibleField(static_cast<QLineEdit*>(widget));
  if (AsksFor<DropDownList>(key)) return new AccessibleDropDown(static_cast<DropDownList*>(widget));
  // Every other list the user only picks from (the overview's filter and order) is read alike.
  if (AsksFor<QComboBox>(key) && !static_cast<QComboBox*>(widget)->isEditable()) {
    return new AccessibleDropDown(static_cast<QComboBox*>(widget));
  }
  if (AsksFor<StatusLine>(key)) return new AccessibleStatusLine(static_cast<StatusLine*>(widget));
  // A plain frame holds controls; Qt 6.4 gives it the role of a top-level window, and a screen
  // reader then drops the focus events of every control inside.
  if (AsksFor<QFrame>(key) && object->metaObject() == &QFrame::staticMetaObject) {
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  }
  // Qt 6.4 exposes the main window, a plain widget to Qt, as a filler.
  if (AsksFor<TMain>(key)) return new QAccessibleWidget(widget, QAccessible::Window);
  if (AsksFor<TOutput>(key)) return new AccessibleReportWindow(static_cast<TOutput*>(widget));
  if (AsksFor<ReportList>(key)) return new AccessibleReport(static_cast<ReportList*>(widget));
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(ProgramAccessible);
  QuietFocusSelection();
}

}  // namespace tessaly
