#include "shell/controls/drop_down_list.h"

#include <QSignalBlocker>
#include <QStringListModel>

#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {

namespace {
constexpr int kVisibleEntries = 15;
}

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent), entries_(new QStringListModel(this)) {
  setModel(entries_);
  setEditable(false);
  setMaxVisibleItems(kVisibleEntries);
  setInsertPolicy(QComboBox::NoInsert);
  // Changes made from code arrive with the signals blocked, so whatever comes through here is
  // the user's pick, by mouse, keyboard or wheel.
  connect(this, &QComboBox::currentIndexChanged, this,
          [this] { RunGuarded([this] { TakeUserPick(); }); });
}

void DropDownList::TakeUserPick() {
  if (currentText() == shown_) return;
  shown_ = currentText();
  emit userPicked();
  ThrowCarriedFailure();
  emit changed();
  ThrowCarriedFailure();
}

void DropDownList::SetItemIndex(int index) {
  const bool namesEntry = index >= 0 && index < count();
  {
    const QSignalBlocker blocker(this);
    setCurrentIndex(namesEntry ? index : -1);
  }
  if (!namesEntry) {
    shown_.clear();
    return;
  }
  if (currentText() == shown_) return;
  shown_ = currentText();
  emit changed();
  ThrowCarriedFailure();
}

void DropDownList::AddItem(const std::string& text) {
  const QSignalBlocker blocker(this);
  const int selected = currentIndex();
  addItem(ToQt(text));
  // A list that was empty selects its first entry by itself; this one keeps no selection.
  if (selected < 0) setCurrentIndex(-1);
}

void DropDownList::SetItemText(int index, const std::string& text) {
  setItemText(index, ToQt(text));
  if (index == currentIndex()) shown_ = currentText();
  update();
}

void DropDownList::Clear() {
  const QSignalBlocker blocker(this);
  clear();
  shown_.clear();
}

void DropDownList::SetItems(const std::vector<std::string>& texts) {
  QStringList entries;
  entries.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) entries << ToQt(text);
  const QSignalBlocker blocker(this);
  entries_->setStringList(entries);
  setCurrentIndex(-1);
  shown_.clear();
}

}  // namespace tessaly
