#include "shell/plan/plan_number_field.h"

#include <QFocusEvent>
#include <QTimer>

#include "calc/entry_refusals.h"
#include "calc/whole_number_text.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

// The text without the blanks that a copied figure may carry between its thousands.
QString Compact(const QString& text) {
  QString compact;
  for (QChar c : text) {
    if (c != QLatin1Char(' ') && c != QChar(QChar::Nbsp)) compact += c;
  }
  return compact;
}

WholeNumberReading Reading(const QString& text, std::int64_t maximum) {
  return ReadWholeNumber(FromQt(Compact(text)), maximum);
}

}  // namespace

PlanNumberField::PlanNumberField(std::int64_t maximum, QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent), maximum_(maximum) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    RunGuarded([this] {
      emit changed();
      ThrowCarriedFailure();
    });
  });
}

std::optional<std::int64_t> PlanNumberField::Value() const {
  return Reading(text(), maximum_).Value;
}

QString PlanNumberField::Problem() const {
  const WholeNumberProblem problem = Reading(text(), maximum_).Problem;
  if (problem == WholeNumberProblem::None) return {};
  const QString words = ToQt(WholeNumberProblemWords(problem, maximum_));
  // The text is quoted as typed, whole, with any character Windows-1251 lacks.
  const QString quoted =
      problem == WholeNumberProblem::NotANumber ? UiText("«") + text() + UiText("»") : QString();
  return accessibleName() + QStringLiteral(": ") + quoted + words;
}

void PlanNumberField::SetValue(std::int64_t value) {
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
