// The market's fee as the user's preferences keep it: one value for every window that takes the
// fee off a sale, kept between runs beside the windows' other preferences, never in config.xml.
#pragma once

#include <QObject>

#include "calc/market_fee.h"

namespace tessaly {

// The stored fee; 0 when none is stored or the stored text is no fee (a hand-edited file).
MarketFee StoredMarketFee();
// Keeps the fee for this and later runs, written with a point.
void StoreMarketFee(MarketFee fee);

// The one owner of the fee while the program runs: every field that edits it sets it here, and
// every field and figure that shows it follows `changed`.
class MarketFeeSetting final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(MarketFeeSetting)

 public:
  explicit MarketFeeSetting(QObject* parent);

  MarketFee Fee() const { return StoredMarketFee(); }
  // Stores the fee; announces it when it differs from the stored one, to slots that carry their
  // failures back here (see qt_guard.h).
  void SetFee(MarketFee fee);

 signals:
  void changed(tessaly::MarketFee fee);
};

}  // namespace tessaly
