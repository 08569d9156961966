#include "shell/controls/numeric_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "base/failure.h"
#include "base/int_text.h"
#include "calc/entry_refusals.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {

bool IsWholeNumberText(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

NumericField::NumericField(std::int32_t maximum, QWidget* parent, Untaken untaken)
    : QLineEdit(QStringLiteral("0"), parent), maximum_(maximum), untaken_(untaken) {
  // Characters composed by an input method would slip past the typing filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  connect(this, &QLineEdit::textEdited, this, [this] { RunGuarded([this] { TakeUserText(); }); });
}

void NumericField::SetValue(std::int32_t value) {
  value_ = Clamped(value);
  const QString digits = QString::number(value_);
  if (digits == text()) return;
  setText(digits);
  // setText leaves the cursor after the last digit, which scrolls a long number's head away.
  home(false);
  emit changed();
  ThrowCarriedFailure();
}

std::int32_t NumericField::Clamped(std::int32_t value) const {
  return std::clamp<std::int32_t>(value, 0, maximum_);
}

bool NumericField::Refuses(const QKeyEvent& event) const {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return true;
  const QString typed = event.text();
  // Keys without a character (arrows, Delete) and control characters (Backspace, the Ctrl
  // shortcuts of copy, cut, paste and undo) work as in any edit box.
  if (typed.isEmpty() || event.modifiers().testFlag(Qt::ControlModifier)) return false;
  const bool hasMinus = text().contains(QLatin1Char('-'));
  for (QChar c : typed) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) continue;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
    if (c == QLatin1Char('-') && !hasMinus) continue;
    return true;
  }
  return false;
}

void NumericField::keyPressEvent(QKeyEvent* event) {
  if (Refuses(*event)) {
    event->accept();
    QApplication::beep();
    emit refused();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NumericField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Entering the field leaves its text unselected, so a digit typed at once adds to the number.
  // Back from its context menu the field is as the user left it, so that "Paste" replaces the
  // text selected.
  if (event->reason() != Qt::PopupFocusReason) deselect();
}

void NumericField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu takes the focus for a moment: the user is still editing at the cursor.
  if (event->reason() != Qt::PopupFocusReason) home(false);
}

// A text outside the 32-bit range throws from StrToInt, or is told: the value and the text stay
// as they are and `changed` is not emitted for this edit.
void NumericField::TakeUserText() {
  const std::string typed = FromQt(text());
  if (IsWholeNumberText(typed)) {
    std::int32_t number = 0;
    try {
      number = StrToInt(typed);
    } catch (const Failure&) {
      if (untaken_ == Untaken::Fails) throw;
      TellUntaken(typed);
      return;
    }
    value_ = Clamped(number);
    if (value_ != number) setText(QString::number(value_));
    emit userValueEntered();
    ThrowCarriedFailure();
  } else if (untaken_ == Untaken::IsTold) {
    TellUntaken(typed);
  }
  emit changed();
  ThrowCarriedFailure();
}

void NumericField::TellUntaken(const std::string& typed) {
  emit untaken(accessibleName() + QStringLiteral(": ") +
               ToQt(UntakenNumberText(typed, maximum_, value_)));
  ThrowCarriedFailure();
}

}  // namespace tessaly
