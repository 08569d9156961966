// The radio group: a captioned frame with one option per text, top to bottom, at most one of
// them marked. Its index is the marked option, -1 when none is.
//
// A click on an option that is not marked marks it and runs the click event; a click on the
// marked one does nothing. An index set from code is first brought into -1 .. last option; a
// different index moves the mark and runs the click event unless it is -1.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <functional>
#include <string>
#include <vector>

class QRadioButton;

namespace tessaly {

class RadioGroup : public QGroupBox {
 public:
  RadioGroup(const std::string& caption, const std::vector<std::string>& options, QWidget* parent);

  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(group_.buttons().size()); }
  QRadioButton* Option(int index) const;

  void SetClickHandler(std::function<void()> handler) { click_ = std::move(handler); }
  // Runs when a click of the user marked another option, before the click event.
  void SetUserChangeHandler(std::function<void()> handler) { userChange_ = std::move(handler); }

 private:
  void Mark(int index);
  void TakeUserMark(int index);

  QButtonGroup group_;
  int index_ = -1;
  std::function<void()> click_;
  std::function<void()> userChange_;
};

}  // namespace tessaly
