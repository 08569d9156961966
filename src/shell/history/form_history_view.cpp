// What the history window remembers between runs (its size, period and series, in the user's
// settings folder, never in config.xml) and what it gives away: the table as text and as a file.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QSettings>
#include <string>

#include "io/atomic_file.h"
#include "shell/common/window_centring.h"
#include "shell/controls/radio_group.h"
#include "shell/history/form_history.h"
#include "shell/history/history_model.h"

namespace tessaly {
namespace {

const QString kSize = QStringLiteral("history/size");
const QString kPeriod = QStringLiteral("history/period");
const QString kView = QStringLiteral("history/view");
// The first time, room for a chart of a month's days above a table of a few lines.
constexpr QSize kFirstSize(900, 640);
// The first time, the last 30 days.
constexpr int kFirstPeriod = 1;

// A spreadsheet takes the file as UTF-8 by its byte-order mark, and its fields by semicolons,
// which no figure holds whatever the decimal separator.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
const QChar kCsvSeparator = QLatin1Char(';');

}  // namespace

void THistory::RestoreView() {
  QSettings settings;
  const QSize size = settings.value(kSize).toSize();
  resize(size.isValid() ? size : sizeHint().expandedTo(kFirstSize));
  CentreWhenShown(*this);
  const int period = settings.value(kPeriod, kFirstPeriod).toInt();
  period_->setCurrentIndex(period >= 0 && period < period_->count() ? period : kFirstPeriod);
  const int view = settings.value(kView, 0).toInt();
  view_->SetItemIndex(view >= 0 && view < view_->Count() ? view : 0);
}

void THistory::SaveView() const {
  QSettings settings;
  settings.setValue(kSize, size());
  settings.setValue(kPeriod, period_->currentIndex());
  settings.setValue(kView, view_->ItemIndex());
}

void THistory::CopyTable() const {
  QGuiApplication::clipboard()->setText(model_->Text(QLatin1Char('\t'), QStringLiteral("\n")));
}

void THistory::ExportTable() {
  const QString fileName = QFileDialog::getSaveFileName(
      this, export_->text(), windowTitle() + QStringLiteral(".csv"), QStringLiteral("CSV (*.csv)"));
  if (fileName.isEmpty()) return;
  const std::string bytes =
      kByteOrderMark + model_->Text(kCsvSeparator, QStringLiteral("\r\n")).toStdString();
  ReplaceFileContents(QFile::encodeName(fileName).toStdString(), bytes);
}

}  // namespace tessaly
