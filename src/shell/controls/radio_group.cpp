#include "shell/controls/radio_group.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {

RadioGroup::RadioGroup(const std::string& caption, const std::vector<std::string>& options,
                       QWidget* parent)
    : QGroupBox(ToQt(caption), parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 0, 4, 2);
  layout->setSpacing(0);
  for (const std::string& text : options) {
    auto* option = new QRadioButton(ToQt(text), this);
    // The options share the height of the frame evenly, as rows of equal size.
    option->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    group_.addButton(option, static_cast<int>(group_.buttons().size()));
    layout->addWidget(option);
  }
  // Marks set from code arrive with the group's signals blocked, so a mark that comes through
  // here is the user's, by mouse or keyboard.
  connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) RunGuarded([this, id] { TakeUserMark(id); });
  });
}

QRadioButton* RadioGroup::Option(int index) const {
  return static_cast<QRadioButton*>(group_.button(index));
}

void RadioGroup::TakeUserMark(int index) {
  if (index == index_) return;
  index_ = index;
  emit userMarked();
  ThrowCarriedFailure();
  emit optionClicked();
  ThrowCarriedFailure();
}

void RadioGroup::SetItemIndex(int index) {
  index = std::clamp(index, -1, Count() - 1);
  if (index == index_) return;
  Mark(index);
  if (index == -1) return;
  emit optionClicked();
  ThrowCarriedFailure();
}

void RadioGroup::Mark(int index) {
  const QSignalBlocker blocker(&group_);
  index_ = index;
  if (index >= 0) {
    Option(index)->setChecked(true);
    return;
  }
  // An exclusive group never lets its last marked option go; clearing needs it loosened.
  group_.setExclusive(false);
  for (QAbstractButton* option : group_.buttons()) option->setChecked(false);
  group_.setExclusive(true);
}

}  // namespace tessaly
