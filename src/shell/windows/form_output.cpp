#include "shell/windows/form_output.h"

#include <QKeyEvent>
#include <QPushButton>

#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/common/window_centring.h"
#include "shell/controls/status_line.h"
#include "shell/windows/report_list.h"

namespace tessaly {
namespace {

constexpr int kClientWidth = 521;
constexpr int kClientHeight = 461;
constexpr QRect kInfoPlace(5, 5, 501, 421);
constexpr QRect kClosePlace(405, 430, 101, 26);
// Bottom-left, on the close button's line, and following the bottom edge as it does.
constexpr QRect kOverviewPlace(5, 430, 121, 26);
// Between the two buttons, on their line.
constexpr QRect kHintPlace(132, 430, 267, 26);
// The longest report (23 lines) fits the list's 417-pixel inner area without scrolling.
constexpr int kRowHeight = 18;
constexpr int kInfoFrameWidth = 2;

ReportList* MakeInfo(QWidget* parent) {
  auto* info = new ReportList(parent);
  info->setObjectName(QStringLiteral("Info"));
  info->setGeometry(kInfoPlace);
  info->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  info->setLineWidth(kInfoFrameWidth);
  info->setSelectionMode(QAbstractItemView::NoSelection);
  info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  info->setTextElideMode(Qt::ElideNone);
  info->setWordWrap(false);
  info->setUniformItemSizes(true);
  info->setFocusPolicy(Qt::NoFocus);
  // A display only: it takes no focus, no selection and no input. Its lines keep the colour of
  // enabled text so that the report stays easy to read.
  info->setEnabled(false);
  QPalette palette = info->palette();
  for (auto role : {QPalette::Text, QPalette::WindowText}) {
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  }
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Base));
  info->setPalette(palette);
  return info;
}

}  // namespace

TOutput::TOutput(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Output"));
  setWindowTitle(UiText("Результаты расчета"));
  setSizeGripEnabled(false);
  resize(kClientWidth, kClientHeight);

  Info = MakeInfo(this);
  // A disabled list stays in the accessibility tree: a screen reader reads the report's lines.
  Info->setAccessibleName(windowTitle());
  b_close = new QPushButton(UiText("Закрыть"), this);
  b_close->setObjectName(QStringLiteral("b_close"));
  b_close->setGeometry(kClosePlace);
  b_close->setDefault(true);
  b_close->setFocus();
  connect(b_close, &QPushButton::clicked, this, [this] { RunGuarded([this] { b_closeClick(); }); });
  AddOverviewButton();
  b_overview->setGeometry(kOverviewPlace);
  AddHintLine();
  Hint->setGeometry(kHintPlace);
  AddCopyAction();
}

void TOutput::Clear() {
  Info->clear();
  lines_.clear();
  Hint->clear();
}

void TOutput::AddResultLine(const std::string& line) {
  auto* row = new QListWidgetItem(ToQt(line));
  row->setSizeHint(QSize(0, kRowHeight));
  Info->addItem(row);
  lines_.push_back(line);
}

void TOutput::ShowModally() {
  if (!placed_) {
    CentreWhenShown(*this);
    placed_ = true;
  }
  b_close->setFocus();
  exec();
}

// Closing only ends the modal show; the window and its lines stay for the next report.
void TOutput::b_closeClick() {
  reject();
}

void TOutput::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The button follows the bottom edge; the list keeps its place and size.
  b_close->move(kClosePlace.x(), height() - (kClientHeight - kClosePlace.y()));
  b_overview->move(kOverviewPlace.x(), b_close->y());
  Hint->move(kHintPlace.x(), b_close->y());
}

void TOutput::keyPressEvent(QKeyEvent* event) {
  // The window closes by its button or its title bar, not by Escape.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tessaly
