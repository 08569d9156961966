#include "shell/plan/plan_number_field.h"

#include <QFocusEvent>
#include <QTimer>

#include "base/cp1251.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

// More digits than any maximum has: a longer number is too great however it goes on.
constexpr qsizetype kMostDigits = 10;

// The text without the blanks that a copied figure may carry between its thousands.
QString Compact(const QString& text) {
  QString compact;
  for (QChar c : text) {
    if (c != QLatin1Char(' ') && c != QChar(QChar::Nbsp)) compact += c;
  }
  return compact;
}

bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

}  // namespace

PlanNumberField::PlanNumberField(std::int32_t maximum, QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent), maximum_(maximum) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    RunGuarded([this] {
      emit changed();
      ThrowCarriedFailure();
    });
  });
}

std::optional<std::int32_t> PlanNumberField::Value() const {
  const QString digits = Compact(text());
  if (!AllDigits(digits) || digits.size() > kMostDigits) return std::nullopt;
  const qint64 number = digits.toLongLong();
  if (number > maximum_) return std::nullopt;
  return static_cast<std::int32_t>(number);
}

QString PlanNumberField::Problem() const {
  if (Value()) return {};
  const QString compact = Compact(text());
  const QString name = accessibleName() + QStringLiteral(": ");
  if (compact.isEmpty()) return name + ToQt("введите число."_cp1251);
  if (compact.startsWith(QLatin1Char('-')) && AllDigits(compact.mid(1))) {
    return name + ToQt("число не может быть отрицательным."_cp1251);
  }
  if (AllDigits(compact)) {
    return name + ToQt("не больше "_cp1251) + QString::number(maximum_) + QLatin1Char('.');
  }
  return name + ToQt("«"_cp1251) + text() + ToQt("» — не целое число."_cp1251);
}

void PlanNumberField::SetValue(std::int32_t value) {
  const QString digits = QString::number(value);
  if (digits == text()) return;
  setText(digits);
  home(false);
  emit changed();
  ThrowCarriedFailure();
}

// Tab and a shortcut select the text already, and a screen reader's move of the focus must too;
// a click would put the cursor where it lands, after the selection, so the selection waits for
// the click to pass. Back in the window or from a menu, the field is as the user left it.
void PlanNumberField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
      QTimer::singleShot(0, this, [this] { selectAll(); });
      break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      selectAll();
  }
}

}  // namespace tessaly
