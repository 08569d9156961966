/*
 * Keeps the fee as text in QSettings and reads it back at each request, so MarketFeeSetting holds
 * no copy of its own.
 */
#include "shell/common/market_fee_setting.h"

#include <QSettings>

#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

const QString kFeeKey = QStringLiteral("market/feePercent");

}  // namespace

MarketFee StoredMarketFee() {
  const QString text = QSettings().value(kFeeKey).toString();
  return ParseMarketFee(FromQt(text), '.').value_or(MarketFee{});
}

void StoreMarketFee(MarketFee fee) {
  QSettings().setValue(kFeeKey, ToQt(MarketFeeText(fee)));
}

MarketFeeSetting::MarketFeeSetting(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("marketFee"));
}

void MarketFeeSetting::SetFee(MarketFee fee) {
  // Compared before storing: Fee() reads the stored value, so afterwards both sides would match
  // and `changed` would not go out.
  const bool differs = fee.Hundredths() != Fee().Hundredths();
  StoreMarketFee(fee);
  if (!differs) return;
  emit changed(fee);
  ThrowCarriedFailure();
}

}  // namespace tessaly
