/*
 * Presents the results window and its list of lines, reading the text from the widgets at each
 * request. Changes of the list's model raise an event on the window, for its description, and
 * another on the list, for its children. The list's interface makes one line interface per row
 * when asked and keeps their ids, while a line holds just a guarded pointer to the list and a row
 * number. A line therefore has to check isValid() before it touches its item.
 */
#include "shell/accessibility/accessible_report.h"

#include <QListWidget>
#include <QWidget>

#include "shell/windows/form_output.h"
#include "shell/windows/report_list.h"

namespace tessaly {
namespace {

// Runs `notify` after every change of the lines of `list`.
template <class Notify>
std::vector<QMetaObject::Connection> OnReportChange(QListWidget* list, Notify notify) {
  // `notify` takes no arguments, so one callable serves four signals whose parameters differ. With
  // `list` as the context object, the connections also end when the list is destroyed.
  const QAbstractItemModel* model = list->model();
  return {
      QObject::connect(model, &QAbstractItemModel::rowsInserted, list, notify),
      QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, notify),
      QObject::connect(model, &QAbstractItemModel::modelReset, list, notify),
      QObject::connect(model, &QAbstractItemModel::dataChanged, list, notify),
  };
}

void Disconnect(const std::vector<QMetaObject::Connection>& connections) {
  for (const auto& connection : connections) QObject::disconnect(connection);
}

}  // namespace

AccessibleReportWindow::AccessibleReportWindow(TOutput* output)
    : QAccessibleWidget(output, QAccessible::Dialog),
      reportChanges_(OnReportChange(output->Info, [output] {
        QAccessibleEvent event(output, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
      })) {}

// The lambda captures the window and not this interface, so without the disconnect it would go on
// raising events after the interface is gone.
AccessibleReportWindow::~AccessibleReportWindow() {
  Disconnect(reportChanges_);
}

QString AccessibleReportWindow::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Description) return static_cast<TOutput*>(widget())->Info->ReportText();
  return QAccessibleWidget::text(kind);
}

AccessibleReport::AccessibleReport(QListWidget* list)
    : QAccessibleWidget(list, QAccessible::List), reportChanges_(OnReportChange(list, [list] {
        QAccessibleEvent event(list, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
      })) {}

AccessibleReport::~AccessibleReport() {
  Disconnect(reportChanges_);
  // A line has no QObject whose destruction would make Qt drop its interface, so each one is
  // removed by its id.
  for (QAccessible::Id line : lines_) QAccessible::deleteAccessibleInterface(line);
}

QListWidget* AccessibleReport::List() const {
  return static_cast<QListWidget*>(widget());
}

int AccessibleReport::childCount() const {
  return List()->count();
}

QAccessibleInterface* AccessibleReport::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Fills the gap up to `index`, so that lines_[k] stands for row k whatever the order of
  // requests: with two lines made, asking for index 4 makes rows 2, 3 and 4.
  while (static_cast<int>(lines_.size()) <= index) {
    const int row = static_cast<int>(lines_.size());
    lines_.push_back(
        QAccessible::registerAccessibleInterface(new AccessibleReportLine(List(), row)));
  }
  return QAccessible::accessibleInterface(lines_[static_cast<std::size_t>(index)]);
}

int AccessibleReport::indexOfChild(const QAccessibleInterface* child) const {
  // Lines are kept when the list shrinks, so the search also stops at the current row count; a
  // kept line past it is reported as no child.
  for (std::size_t k = 0; k < lines_.size() && static_cast<int>(k) < childCount(); ++k) {
    if (QAccessible::accessibleInterface(lines_[k]) == child) return static_cast<int>(k);
  }
  return -1;
}

QAccessibleInterface* AccessibleReport::childAt(int x, int y) const {
  // itemAt() expects viewport coordinates, while the point comes in screen coordinates.
  const QListWidgetItem* item = List()->itemAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
  return item != nullptr ? child(List()->row(item)) : nullptr;
}

AccessibleReportLine::AccessibleReportLine(QListWidget* list, int row) : list_(list), row_(row) {}

bool AccessibleReportLine::isValid() const {
  return list_ != nullptr && row_ < list_->count();
}

QObject* AccessibleReportLine::object() const {
  return nullptr;
}

QWindow* AccessibleReportLine::window() const {
  return list_ != nullptr ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleReportLine::childAt(int, int) const {
  return nullptr;
}

QAccessibleInterface* AccessibleReportLine::parent() const {
  return QAccessible::queryAccessibleInterface(list_.data());
}

QAccessibleInterface* AccessibleReportLine::child(int) const {
  return nullptr;
}

int AccessibleReportLine::childCount() const {
  return 0;
}

int AccessibleReportLine::indexOfChild(const QAccessibleInterface*) const {
  return -1;
}

QString AccessibleReportLine::text(QAccessible::Text kind) const {
  if (kind != QAccessible::Name || !isValid()) return QString();
  return list_->item(row_)->text();
}

void AccessibleReportLine::setText(QAccessible::Text, const QString&) {}

QRect AccessibleReportLine::rect() const {
  if (!isValid()) return QRect();
  const QRect shown = list_->visualItemRect(list_->item(row_));
  return QRect(list_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::Role AccessibleReportLine::role() const {
  return QAccessible::ListItem;
}

QAccessible::State AccessibleReportLine::state() const {
  QAccessible::State state;
  // Returns before the item is used, since a line without a list or a row has none.
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.disabled = !list_->isEnabled();
  state.readOnly = true;
  state.invisible = !list_->isVisible();
  // Both rectangles are in viewport coordinates: in a viewport 100 high, a row at y 140 is off
  // screen until the list is scrolled to it.
  state.offscreen = !list_->viewport()->rect().intersects(list_->visualItemRect(list_->item(row_)));
  return state;
}

}  // namespace tessaly
