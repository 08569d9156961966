// The results window's list: the report's lines, one row each, shown and read but never edited.
#pragma once

#include <QListWidget>

namespace tessaly {

class ReportList final : public QListWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ReportList)

 public:
  using QListWidget::QListWidget;

  // The report as text, for the copy and for a screen reader alike: the lines that hold text,
  // without their outer blanks, one per line. The blank lines only space the sections out on
  // the screen.
  QString ReportText() const;
};

}  // namespace tessaly
