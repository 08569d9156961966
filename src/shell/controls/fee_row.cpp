/*
 * Builds the label and the fee field side by side and turns input the field rejects into a
 * sentence for the window. The row keeps no fee itself: the value stays in the field, which is a
 * child widget and so goes with the row.
 */
#include "shell/controls/fee_row.h"

#include <QHBoxLayout>
#include <QLabel>

#include "calc/entry_refusals.h"
#include "shell/common/accessible_label.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/fee_field.h"

namespace tessaly {
namespace {

// Room for the widest fee, "99,99", and the field's frame.
constexpr int kFeeFieldPadding = 16;

}  // namespace

FeeRow::FeeRow(const char* fieldName, QWidget* parent)
    : QWidget(parent), field_(new FeeField(this)) {
  const QString title = UiText("&Комиссия рынка, %:");
  field_->setObjectName(QString::fromLatin1(fieldName));
  field_->setAccessibleName(AccessibleLabel(title));
  field_->setToolTip(
      UiText("Доля цены, которую рынок берёт с каждой продажи; прибыль считается после неё. "
             "Хранится в настройках пользователя и общая для окон"));
  // Measured in the field's own font, so the field grows with the font size.
  field_->setFixedWidth(field_->fontMetrics().horizontalAdvance(QStringLiteral("99,99")) +
                        kFeeFieldPadding);
  field_->setAlignment(Qt::AlignRight);
  auto* label = new QLabel(title, this);
  // The label's mnemonic, Alt+К, moves the focus to its buddy.
  label->setBuddy(field_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(label);
  row->addWidget(field_);
  row->addStretch(1);
  connect(field_, &QLineEdit::inputRejected, this, [this] {
    RunGuarded([this] {
      emit refused(ToQt(RefusedFeeText(field_->Value(), UserDecimalSeparator())));
      ThrowCarriedFailure();
    });
  });
}

}  // namespace tessaly
