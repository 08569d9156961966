// The numeric field: a one-line edit box holding a whole number from 0 to its maximum.
//
// Typing admits digits and one "-"; any other character, and Enter, is refused with a beep.
// Every change of the text by the user takes a whole-number text as the new value, brought into
// range (the text is then replaced when the range changed the number), and emits `changed` once.
// A value set from code shows its digits and emits `changed` only when the shown text changes.
// Whenever the user is not typing in it (after a value set from code and once it loses focus) a
// number wider than the field shows from its first digit.
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string_view>

namespace tessaly {

class NumericField : public QLineEdit {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(NumericField)
  Q_PROPERTY(int value READ Value WRITE SetValue)

 public:
  NumericField(std::int32_t maximum, QWidget* parent);

  std::int32_t Value() const { return value_; }
  // Brings the value into range and shows it; emits `changed` when the text changes.
  void SetValue(std::int32_t value);

 signals:
  // The field's change event: after every edit by the user and after a SetValue that changed
  // the text.
  void changed();
  // Only when the user's edit gave the field a number, before `changed`.
  void userValueEntered();
  // A keystroke was refused (and the beep sounded).
  void refused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool Refuses(const QKeyEvent& event) const;
  void TakeUserText();
  std::int32_t Clamped(std::int32_t value) const;

  std::int32_t maximum_;
  std::int32_t value_ = 0;
};

// One or more digits with at most one "-" in front.
bool IsWholeNumberText(std::string_view text);

}  // namespace tessaly
