// The results window: the report of the last calculation, one line per row, shown modally.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "shell/windows/report_list.h"

class QPushButton;

namespace tessaly {

class StatusLine;

class TOutput final : public QDialog, public ReportSink {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TOutput)

 public:
  explicit TOutput(QWidget* parent);

  // The report's lines stay in the list until the next calculation clears it, with the hint line.
  void Clear() override;
  void AddResultLine(const std::string& line) override;
  // The lines as the calculation gave them.
  const std::vector<std::string>& Lines() const { return lines_; }
  // Says on the hint line that the report shown was worked out again, at prices that changed
  // while it was open.
  void TellWorkedOutAgain();
  // Shows the window and returns when the user has closed it. The first time it is centred on
  // the screen; after that it comes back where the user left it.
  void ShowModally();
  // The hint of the button "Обзор рецептов…": the keys that open the overview, which belong to
  // the window that shows it.
  void SetOverviewHint(const QString& hint);

  ReportList* Info = nullptr;
  QPushButton* b_close = nullptr;
  QPushButton* b_overview = nullptr;
  StatusLine* Hint = nullptr;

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
  void AddHintLine();

  std::vector<std::string> lines_;
  bool placed_ = false;
};

}  // namespace tessaly
