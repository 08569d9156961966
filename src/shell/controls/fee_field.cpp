#include "shell/controls/fee_field.h"

#include <QValidator>

#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

// Admits a fee, and on the way to one the empty text and a whole part followed by a separator;
// anything else is refused as it is typed.
class FeeValidator final : public QValidator {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FeeValidator)

 public:
  FeeValidator(char separator, QObject* parent) : QValidator(parent), separator_(separator) {}

  State validate(QString& input, int&) const override {
    const std::string text = FromQt(input);
    if (ParseMarketFee(text, separator_)) return Acceptable;
    if (text.empty()) return Intermediate;
    const char last = text.back();
    if ((last == separator_ || last == '.') &&
        ParseMarketFee(text.substr(0, text.size() - 1), separator_)) {
      return Intermediate;
    }
    return Invalid;
  }

 private:
  char separator_;
};

}  // namespace

FeeField::FeeField(QWidget* parent) : QLineEdit(parent), separator_(UserDecimalSeparator()) {
  setValidator(new FeeValidator(separator_, this));
  ShowValue();
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { RunGuarded([&] { TakeUserText(text); }); });
}

void FeeField::SetValue(MarketFee fee) {
  const bool differs = fee.Hundredths() != value_.Hundredths();
  value_ = fee;
  ShowValue();
  if (differs) emit changed();
}

void FeeField::Follow(MarketFeeSetting& setting) {
  SetValue(setting.Fee());
  connect(this, &FeeField::changed, &setting,
          [this, &setting] { RunGuarded([&] { setting.SetFee(value_); }); });
  // A fee typed here comes back as the one set: the text being typed stays as it is.
  connect(&setting, &MarketFeeSetting::changed, this, Carried([this](MarketFee fee) {
    if (fee.Hundredths() != value_.Hundredths()) SetValue(fee);
  }),
          Qt::DirectConnection);
}

void FeeField::TakeUserText(const QString& text) {
  const auto fee = ParseMarketFee(FromQt(text), separator_);
  if (!fee || fee->Hundredths() == value_.Hundredths()) return;
  value_ = *fee;
  emit changed();
}

void FeeField::focusOutEvent(QFocusEvent* event) {
  // "5," or an emptied field leaves the fee it last formed, shown in full.
  ShowValue();
  QLineEdit::focusOutEvent(event);
}

void FeeField::ShowValue() {
  setText(ToQt(MarketFeeText(value_, separator_)));
}

}  // namespace tessaly

#include "fee_field.moc"
