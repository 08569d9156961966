// The results window: the report of the last calculation, one line per row, shown modally.
#pragma once

#include <QDialog>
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

  QListWidget* Info = nullptr;
  QPushButton* b_close = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void b_closeClick();

  bool placed_ = false;
};

}  // namespace tessaly
