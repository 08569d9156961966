// The radio group: a captioned frame with one option per text, top to bottom, at most one of
// them marked. Its index is the marked option, -1 when none is.
//
// A click on an option that is not marked marks it and emits the click event, `optionClicked`; a
// click on the marked one does nothing. An index set from code is first brought into -1 .. last
// option; a different index moves the mark and emits the click event unless it is -1.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <string>
#include <vector>

class QRadioButton;

namespace tessaly {

class RadioGroup final : public QGroupBox {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(RadioGroup)

 public:
  RadioGroup(const std::string& caption, const std::vector<std::string>& options, QWidget* parent);

  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(group_.buttons().size()); }
  QRadioButton* Option(int index) const;

 signals:
  void optionClicked();
  // A click of the user marked another option; emitted before `optionClicked`.
  void userMarked();

 private:
  void Mark(int index);
  void TakeUserMark(int index);

  QButtonGroup group_;
  int index_ = -1;
};

}  // namespace tessaly
