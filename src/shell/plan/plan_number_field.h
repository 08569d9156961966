// A count or price entry of the purchase plan: a one-line edit box for a whole number from 0 to
// its maximum. Unlike the main window's numeric field it keeps whatever the user types or pastes
// and says what is wrong with it, so that the plan is never worked out from a number the field
// does not show; and it selects its text as it takes the focus, so that typing replaces it.
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <optional>

namespace tessaly {

class PlanNumberField final : public QLineEdit {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(PlanNumberField)

 public:
  PlanNumberField(std::int64_t maximum, QWidget* parent);

  // The number the text shows, or none when it shows none within 0 .. maximum.
  std::optional<std::int64_t> Value() const;
  // What is wrong with the text, in a sentence that names the field; empty when it is a number.
  QString Problem() const;
  // Shows the number; emits `changed` when the text changes.
  void SetValue(std::int64_t value);
  // The text stays as typed, and is read against the new maximum.
  void SetMaximum(std::int64_t maximum) { maximum_ = maximum; }

 signals:
  // After every edit by the user and after a SetValue that changed the text.
  void changed();

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  std::int64_t maximum_;
};

}  // namespace tessaly
