/*
 * Keeps the moments oldest first and turns the order round on reading. MomentAt maps a row to its
 * moment, Cell makes the text, and data, the row headers and Lines all take that text, so what is
 * shown and what is written out agree. Column 0 is the date; column n belongs to titles_[n - 1]
 * and Values[n - 1]. Show replaces both lists inside one model reset, so a view never reads new
 * moments under old titles.
 */
#include "shell/history/history_model.h"

#include <QDateTime>
#include <utility>

#include "shell/common/qt_text.h"
#include "shell/history/history_series.h"

namespace tessaly {

HistoryModel::HistoryModel(char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(decimalSeparator) {}

void HistoryModel::Show(std::vector<HistoryMoment> moments, std::vector<QString> titles) {
  beginResetModel();
  moments_ = std::move(moments);
  titles_ = std::move(titles);
  endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and the cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(moments_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size()) + 1;
}

const HistoryMoment* HistoryModel::MomentAt(int row) const {
  // This check also keeps the subtraction below from wrapping. Of three moments, row 0 is
  // moments_[2] and row 2 is moments_[0].
  if (row < 0 || row >= rowCount()) return nullptr;
  // The newest first: the latest price is seen without scrolling.
  return &moments_[moments_.size() - 1 - static_cast<std::size_t>(row)];
}

QString HistoryModel::Cell(int row, int column) const {
  // The row must be inside the table, since MomentAt gives null outside it.
  const HistoryMoment& moment = *MomentAt(row);
  if (column == 0) return moment.Recorded ? HistoryDateText(moment.Since) : UiText("сейчас");
  const auto series = static_cast<std::size_t>(column - 1);
  // A moment may hold fewer values than there are titles; the cells beyond them stay blank, like
  // those whose value is none.
  if (series < moment.Values.size() && moment.Values[series]) {
    return MoneyText(*moment.Values[series], decimalSeparator_);
  }
  // As in the overview, a failed row says why in its first figure.
  return column == 1 ? ToQt(moment.Failure) : QString();
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return Cell(index.row(), index.column());
  if (role == Qt::TextAlignmentRole && index.column() > 0) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // A row is named by its date, which a screen reader reads before a cell of it.
  if (orientation == Qt::Vertical) return section < rowCount() ? Cell(section, 0) : QVariant();
  if (section == 0) return UiText("Дата");
  return titles_[static_cast<std::size_t>(section - 1)];
}

std::vector<std::vector<std::string>> HistoryModel::Lines() const {
  // The one line made here takes the titles, so an empty table still gives its heading.
  std::vector<std::vector<std::string>> lines(1);
  for (int column = 0; column < columnCount(); ++column) {
    lines[0].push_back(
        headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
  }
  for (int row = 0; row < rowCount(); ++row) {
    std::vector<std::string>& fields = lines.emplace_back();
    for (int column = 0; column < columnCount(); ++column) {
      fields.push_back(Cell(row, column).toStdString());
    }
  }
  return lines;
}

QString HistoryDateText(std::int64_t time) {
  return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

}  // namespace tessaly
