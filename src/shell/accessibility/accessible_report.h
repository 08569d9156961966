// The results window as a screen reader needs it: the report is the window's description, which
// is read when the window opens, and each report line is an item of the list, disabled like the
// list itself. Qt's own list items claim to be enabled and focusable inside the disabled list.
#pragma once

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <vector>

class QListWidget;

namespace tessaly {

class TOutput;

class AccessibleReportWindow : public QAccessibleWidget {
 public:
  explicit AccessibleReportWindow(TOutput* output);
  ~AccessibleReportWindow() override;

  // The description is the report, its lines in order.
  QString text(QAccessible::Text kind) const override;

 private:
  std::vector<QMetaObject::Connection> reportChanges_;
};

class AccessibleReport : public QAccessibleWidget {
 public:
  explicit AccessibleReport(QListWidget* list);
  ~AccessibleReport() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  QListWidget* List() const;

  // The lines' interfaces, made when first asked for and kept while the list lives.
  mutable std::vector<QAccessible::Id> lines_;
  std::vector<QMetaObject::Connection> reportChanges_;
};

// One line of the report: its text, where it is shown, and the state of the list.
class AccessibleReportLine : public QAccessibleInterface {
 public:
  AccessibleReportLine(QListWidget* list, int row);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  QPointer<QListWidget> list_;
  int row_;
};

}  // namespace tessaly
