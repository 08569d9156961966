// The market fee field: a percentage from 0 to 99.99 with at most two decimals, typed with the
// user's decimal separator or a point. It takes only what can still become a fee; each edit that
// forms one emits `changed`, and leaving the field shows the fee it holds. A field that follows the
// program's fee setting sets it as the user types and shows each fee set elsewhere.
#pragma once

#include <QLineEdit>

#include "calc/market_fee.h"

namespace tessaly {

class MarketFeeSetting;

class FeeField final : public QLineEdit {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FeeField)

 public:
  explicit FeeField(QWidget* parent);

  MarketFee Value() const { return value_; }
  // Shows the fee; emits `changed` when it differs from the one held.
  void SetValue(MarketFee fee);
  // Shows the setting's fee, and from now on sets each fee typed here and shows each fee set.
  void Follow(MarketFeeSetting& setting);

 signals:
  void changed();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void TakeUserText(const QString& text);
  void ShowValue();

  char separator_;
  MarketFee value_;
};

}  // namespace tessaly
