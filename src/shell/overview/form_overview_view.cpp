// What the overview remembers between runs, and the rows it copies.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <vector>

#include "calc/overview_columns.h"
#include "data/settings.h"
#include "shell/common/qt_text.h"
#include "shell/common/window_centring.h"
#include "shell/controls/status_line.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/overview_sort.h"

namespace tessaly {
namespace {

// The view's own preferences live in the user's settings folder; config.xml keeps only the
// data whose layout the program never changes.
// The application's identity, set at start-up, names that folder.
std::unique_ptr<QSettings> ViewSettings() {
  auto settings = std::make_unique<QSettings>();
  settings->beginGroup(QStringLiteral("overview"));
  return settings;
}

const QString kGeometry = QStringLiteral("geometry");
// The header's state is kept apart for each count of columns (with and without the optional
// columns): a state restored into another count would misplace the sections.
QString HeaderKey(int columns) {
  return QStringLiteral("header_%1").arg(columns);
}
const QString kGrade = QStringLiteral("grade");
const QString kSortColumn = QStringLiteral("sort_column");
const QString kSortOrder = QStringLiteral("sort_order");

// Room beside the table for the window's frame, margins and the table's scroll bar.
constexpr int kTableMargin = 48;
constexpr int kFirstHeight = 560;

// A column is as wide as its widest text. The texts are measured only for the longest few of
// each column: measuring every cell of a large catalogue would take longer than the rest of the
// window together, and texts of equal length differ little in width.
constexpr int kMeasuredTexts = 8;
constexpr int kCellPadding = 14;

int WidestText(const QAbstractItemModel& model, int column, const QFontMetrics& metrics) {
  std::vector<QString> texts;
  texts.reserve(static_cast<std::size_t>(model.rowCount()));
  for (int row = 0; row < model.rowCount(); ++row) {
    texts.push_back(model.index(row, column).data().toString());
  }
  const auto longest = texts.begin() + std::min<std::ptrdiff_t>(kMeasuredTexts, texts.size());
  std::partial_sort(texts.begin(), longest, texts.end(),
                    [](const QString& a, const QString& b) { return a.size() > b.size(); });
  int widest = 0;
  for (auto text = texts.begin(); text != longest; ++text) {
    widest = std::max(widest, metrics.horizontalAdvance(*text));
  }
  return widest;
}

int SectionsWidth(const QTableView& table) {
  int width = 0;
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    if (!table.isColumnHidden(column)) width += table.columnWidth(column);
  }
  return width;
}

}  // namespace

void TOverview::RestoreView() {
  const auto settings = ViewSettings();
  QString grade;
  const int chosen = basis_.Entries.RecipeIndex;
  const auto& recipes = basis_.Recipes;
  if (chosen >= 0 && chosen < static_cast<int>(recipes.size())) {
    grade = ToQt(GradeKey(recipes[static_cast<std::size_t>(chosen)].Grade));
  }
  grade = settings->value(kGrade, grade).toString();
  const int gradeEntry = o_grade->findText(grade.toUpper());
  o_grade->setCurrentIndex(grade.isEmpty() || gradeEntry < 0 ? 0 : gradeEntry);

  QHeaderView* header = o_table->horizontalHeader();
  const bool remembered =
      header->restoreState(settings->value(HeaderKey(sort_->columnCount())).toByteArray());
  ShowOptionalColumns();
  int column = settings->value(kSortColumn, int{OverviewModel::UnitProfitColumn}).toInt();
  if (column < 0 || column >= sort_->columnCount()) column = OverviewModel::UnitProfitColumn;
  const auto order = static_cast<Qt::SortOrder>(
      settings->value(kSortOrder, int{Qt::DescendingOrder}).toInt() == Qt::AscendingOrder
          ? Qt::AscendingOrder
          : Qt::DescendingOrder);
  SortBy(column, order);
  // A remembered width, narrowed by hand or kept from another layout of as many columns, never
  // clips a title.
  if (remembered) {
    WidenForTitles();
  } else {
    FitColumns();
  }
  UpdateBarScale();

  if (restoreGeometry(settings->value(kGeometry).toByteArray())) {
    WidenToColumns();
    return;
  }
  // The first time, wide enough for every column and centred on the screen.
  QSize size(ColumnsWidth(), kFirstHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
  CentreWhenShown(*this);
}

int TOverview::ColumnsWidth() const {
  return SectionsWidth(*o_table) + o_table->verticalScrollBar()->sizeHint().width() + kTableMargin;
}

// Columns that a fee adds, or titles it lengthens, widen the window up to the screen's width,
// about its centre and kept on the screen; a window wide enough already keeps its size.
void TOverview::WidenToColumns() {
  const QScreen* screen =
      this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const int width = std::min(ColumnsWidth(), room.width());
  if (width <= this->width()) return;
  ResizeAboutCentre(*this, QSize(width, height()), room);
}

void TOverview::FitColumns() {
  const QFontMetrics metrics = o_table->fontMetrics();
  QHeaderView* header = o_table->horizontalHeader();
  for (int column = 0; column < sort_->columnCount(); ++column) {
    const int cells = WidestText(*sort_, column, metrics) + kCellPadding;
    header->resizeSection(column, std::max(cells, header->sectionSizeHint(column)));
  }
}

void TOverview::SaveView() const {
  const auto settings = ViewSettings();
  settings->setValue(kGeometry, saveGeometry());
  settings->setValue(HeaderKey(sort_->columnCount()), o_table->horizontalHeader()->saveState());
  settings->setValue(kGrade, sort_->GradeFilter());
  // The sum is not kept, nor the ranking by it: the next opening has the order before it.
  const QHeaderView* header = o_table->horizontalHeader();
  const int sorted = sort_->SourceColumn(header->sortIndicatorSection());
  const bool byBudget = sorted >= 0 && OverviewColumnAt(sorted).Shown == ColumnShown::WithBudget;
  settings->setValue(kSortColumn, byBudget ? sort_->ShownColumn(sortBeforeBudget_.first)
                                           : header->sortIndicatorSection());
  settings->setValue(kSortOrder,
                     int{byBudget ? sortBeforeBudget_.second : header->sortIndicatorOrder()});
}

QString TOverview::RowsText() const {
  QStringList lines;
  QStringList cells;
  for (int column = 0; column < sort_->columnCount(); ++column) {
    cells << OneLineTitle(sort_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
  }
  lines << cells.join(QLatin1Char('\t'));
  for (int row = 0; row < sort_->rowCount(); ++row) {
    cells.clear();
    for (int column = 0; column < sort_->columnCount(); ++column) {
      cells << sort_->index(row, column).data().toString();
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TOverview::CopyRows() {
  QGuiApplication::clipboard()->setText(RowsText());
  Announce(UiText("Скопировано строк: ") + QString::number(sort_->rowCount()));
}

void TOverview::Announce(const QString& message) {
  o_status->Announce(message);
}

}  // namespace tessaly
