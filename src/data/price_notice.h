// The notice of the prices stored in the settings document: whoever follows the prices (the price
// history, the main window's price field) is told each stored step once, as it takes effect, by
// the document's one writer of prices. A new way of storing a price reaches every follower
// because it can only store through that writer.
#pragma once

#include <vector>

#include "records/price_changes.h"

namespace tessaly {

// One stored step: each price where config.xml keeps it and the value every figure reads of it,
// brought into the numeric field's range, in the order stored. A price that took no effect (no
// element for it, or an element that holds no whole number) is left out.
struct PriceStep {
  std::vector<PriceValue> Prices;
  // A keystroke in a price field: the price typed so far, which the next keystroke of that
  // typing replaces.
  bool Typed = false;
};

class PriceFollower {
 public:
  virtual void PricesStored(const PriceStep& step) = 0;
  // The typing of the price typed last is over: its value is the one it keeps.
  virtual void TypingEnded() {}

 protected:
  ~PriceFollower() = default;
};

class PriceNotice {
 public:
  PriceNotice() = default;
  PriceNotice(const PriceNotice&) = delete;
  PriceNotice& operator=(const PriceNotice&) = delete;

  // The follower is told of every later step, after the followers before it, until Unfollow.
  void Follow(PriceFollower& follower);
  void Unfollow(PriceFollower& follower);

  // Every follower is told, even after one failed; the first failure is thrown on after that.
  void TellStored(const PriceStep& step) const;
  void TellTypingEnded() const;

 private:
  std::vector<PriceFollower*> followers_;
};

}  // namespace tessaly
