// The field in which the overview edits a selling price: the numeric field of the main window,
// except that it opens with its number selected, as every editor of Qt's item views does, so that
// a typed number replaces the old price and the arrow keys edit it, and that it tells a text it
// does not take (the view deletes an editor that a box takes the focus from).
#pragma once

#include "shell/controls/numeric_field.h"

namespace tessaly {

class OverviewPriceField final : public NumericField {
  Q_OBJECT

 public:
  OverviewPriceField(std::int32_t maximum, QWidget* parent)
      : NumericField(maximum, parent, Untaken::IsTold) {}

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool entered_ = false;
};

}  // namespace tessaly
