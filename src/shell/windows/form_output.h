// The results window: the report of the last calculation, one line per row, shown modally.
#pragma once

#include <QDialog>
#include <string>

#include "calc/calculation.h"
#include "shell/windows/report_list.h"

class QPushButton;

namespace tessaly {

class TOutput final : public QDialog, public ReportSink {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TOutput)

 public:
  explicit TOutput(QWidget* parent);

  // The report's lines stay in the list until the next calculation clears it.
  void Clear() override;
  void AddResultLine(const std::string& line) override;
  // Shows the window and returns when the user has closed it. The first time it is centred on
  // the screen; after that it comes back where the user left it.
  void ShowModally();
  // The hint of the button "Обзор рецептов…": the keys that open the overview, which belong to
  // the window that shows it.
  void SetOverviewHint(const QString& hint);

  ReportList* Info = nullptr;
  QPushButton* b_close = nullptr;
  QPushButton* b_overview = nullptr;

 signals:
  // The button "Обзор рецептов…" was pressed.
  void overviewRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void b_closeClick();
  void AddOverviewButton();
  void AddCopyAction();

  bool placed_ = false;
};

}  // namespace tessaly
