// The results window: the report of the last calculation, one line per row, shown modally.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "calc/calculation.h"

class QListWidget;
class QPushButton;

namespace tessaly {

class TOutput : public QDialog, public ReportSink {
 public:
  explicit TOutput(QWidget* parent);

  // The report's lines stay in the list until the next calculation clears it.
  void Clear() override;
  void AddResultLine(const std::string& line) override;
  // Shows the window and returns when the user has closed it. The first time it is centred on
  // the screen; after that it comes back where the user left it.
  void ShowModally();
  // What the button "Обзор рецептов…" opens.
  void SetOverviewHandler(std::function<void()> handler) { overview_ = std::move(handler); }
  // The report's lines as plain text, one per line.
  QString ReportText() const;

  QListWidget* Info = nullptr;
  QPushButton* b_close = nullptr;
  QPushButton* b_overview = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void b_closeClick();
  void AddOverviewButton();
  void AddCopyAction();

  bool placed_ = false;
  std::function<void()> overview_;
};

}  // namespace tessaly
