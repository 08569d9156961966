// What the history window remembers between runs (its size, period and series, in the user's
// settings folder, never in config.xml) and what it gives away: the table as text and as a file.
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <string>

#include "calc/csv_fields.h"
#include "calc/pasted_prices.h"
#include "data/catalogue.h"
#include "io/atomic_file.h"
#include "shell/common/qt_text.h"
#include "shell/common/window_centring.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/history/form_history.h"
#include "shell/history/history_choices.h"
#include "shell/history/history_model.h"

namespace tessaly {
namespace {

const QString kSize = QStringLiteral("history/size");
const QString kPeriod = QStringLiteral("history/period");
const QString kView = QStringLiteral("history/view");
// The first time, room for a chart of a month's days above a table of a few lines.
constexpr QSize kFirstSize(900, 680);

// A spreadsheet takes the file as UTF-8 by its byte-order mark, and its fields by semicolons,
// which no figure holds whatever the decimal separator.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kCsvSeparator = ';';
const QString kCsvSuffix = QStringLiteral("csv");

// A name a file can take on every system: the characters Windows refuses become "_".
QString FileNameOf(QString text) {
  for (QChar& c : text) {
    if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
  }
  return text;
}

}  // namespace

void THistory::RestoreView() {
  QSettings settings;
  const QSize size = settings.value(kSize).toSize();
  resize(size.isValid() ? size : sizeHint().expandedTo(kFirstSize));
  CentreWhenShown(*this);
  const int period = settings.value(kPeriod, static_cast<int>(kFirstPeriod)).toInt();
  period_->setCurrentIndex(
      period >= 0 && period < period_->count() ? period : static_cast<int>(kFirstPeriod));
  const int view = settings.value(kView, static_cast<int>(kFirstView)).toInt();
  view_->SetItemIndex(view >= 0 && view < view_->Count() ? view : static_cast<int>(kFirstView));
}

void THistory::SaveView() const {
  QSettings settings;
  settings.setValue(kSize, size());
  settings.setValue(kPeriod, period_->currentIndex());
  settings.setValue(kView, view_->ItemIndex());
}

void THistory::CopyTable() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(CsvText(model_->Lines(), '\t', "\n")));
  status_->Announce(UiText("Таблица скопирована в буфер обмена."));
}

// The table under the line of its basis, so that the figures keep saying what they were
// worked out with.
std::string THistory::CsvFileText() const {
  std::vector<std::vector<std::string>> lines = model_->Lines();
  lines.insert(lines.begin(), {basisLine_->text().toStdString()});
  return kByteOrderMark + CsvText(lines, kCsvSeparator, "\r\n");
}

// "История цен Soulshot D 2027-01-04.csv", in the folder of the last export.
QString THistory::OfferedFileName() const {
  const int recipe = recipe_->ItemIndex();
  QString name = windowTitle();
  if (recipe >= 0) {
    name += QLatin1Char(' ') + ToQt(RecipeTitle(basis_.Recipes[static_cast<std::size_t>(recipe)]));
  }
  name += QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate);
  return FileNameOf(name) + QLatin1Char('.') + kCsvSuffix;
}

void THistory::ExportTable() {
  QFileDialog dialog(this, export_->text());
  dialog.setObjectName(QStringLiteral("h_export_dialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(UiText("Файлы CSV (*.csv)"));
  dialog.setDefaultSuffix(kCsvSuffix);
  dialog.selectFile(OfferedFileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString fileName = dialog.selectedFiles().constFirst();
  // A name typed with another ending still makes a file a spreadsheet opens as CSV.
  if (!fileName.endsWith(QLatin1Char('.') + kCsvSuffix, Qt::CaseInsensitive)) {
    fileName += QLatin1Char('.') + kCsvSuffix;
  }
  ReplaceFileContents(QFile::encodeName(fileName).toStdString(), CsvFileText());
  status_->Announce(UiText("Таблица сохранена в файл ") + QDir::toNativeSeparators(fileName) +
                    QLatin1Char('.'));
}

}  // namespace tessaly
