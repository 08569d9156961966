// The numeric field: a one-line edit box holding a whole number from 0 to its maximum.
//
// Typing admits digits and one "-"; any other character, and Enter, is refused with a beep.
// Every change of the text by the user takes a whole-number text as the new value, brought into
// range (the text is then replaced when the range changed the number), and runs the change
// handler once. A value set from code shows its digits and runs the change handler only when the
// shown text changes. Whenever the user is not typing in it (after a value set from code and once
// it loses focus) a number wider than the field shows from its first digit.
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tessaly {

class NumericField : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int value READ Value WRITE SetValue)

 public:
  NumericField(std::int32_t maximum, QWidget* parent);

  std::int32_t Value() const { return value_; }
  std::int32_t Maximum() const { return maximum_; }
  // Brings the value into range and shows it; runs the change handler when the text changes.
  void SetValue(std::int32_t value);

  // The field's change event: after every edit by the user and after a SetValue that changed
  // the text.
  void SetChangeHandler(std::function<void()> handler) { change_ = std::move(handler); }
  // Runs only when the user's edit gave the field a number, before the change event.
  void SetUserValueHandler(std::function<void()> handler) { userValue_ = std::move(handler); }

 signals:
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
  std::function<void()> change_;
  std::function<void()> userValue_;
};

// One or more digits with at most one "-" in front.
bool IsWholeNumberText(std::string_view text);

}  // namespace tessaly
