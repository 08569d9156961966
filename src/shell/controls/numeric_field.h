// The numeric field: a one-line edit box holding a whole number from 0 to its maximum.
//
// Typing admits digits and one "-"; any other character, and Enter, is refused with a beep.
// Every change of the text by the user takes a whole-number text as the new value, brought into
// range (the text is then replaced when the range changed the number), and emits `changed` once.
// A value set from code shows its digits and emits `changed` only when the shown text changes.
// Whenever the user is not typing in it (after a value set from code and once it loses focus) a
// number wider than the field shows from its first digit.
//
// A field of the main window reports a whole number beyond the 32-bit range by the default error
// handler's box. A field of an added window tells it instead, and every other text that gives it
// no number, by `untaken`: a box opened from inside the field's own edit takes the focus, and an
// item view deletes the editor that loses it while the edit is still running.
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string_view>

namespace tessaly {

class NumericField : public QLineEdit {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(NumericField)
  Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY changed)

 public:
  // Whether a text beyond the 32-bit range is the default error handler's failure or is told.
  enum class Untaken { Fails, IsTold };

  NumericField(std::int32_t maximum, QWidget* parent, Untaken untaken = Untaken::Fails);

  std::int32_t Value() const { return value_; }
  std::int32_t Maximum() const { return maximum_; }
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
  // A field that tells its untaken texts: the user's edit left a text that is not the number
  // held, said in a sentence that names the field and the number kept.
  void untaken(const QString& sentence);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool Refuses(const QKeyEvent& event) const;
  void TakeUserText();
  void TellUntaken(const std::string& typed);
  std::int32_t Clamped(std::int32_t value) const;

  std::int32_t maximum_;
  Untaken untaken_;
  std::int32_t value_ = 0;
};

// One or more digits with at most one "-" in front.
bool IsWholeNumberText(std::string_view text);

}  // namespace tessaly
