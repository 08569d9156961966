#include "data/price_notice.h"

#include <algorithm>
#include <exception>

namespace tessaly {
namespace {

// A follower may follow or unfollow while it is told, so the list is copied first.
template <class Tell>
void TellEach(const std::vector<PriceFollower*>& followers, Tell tell) {
  std::exception_ptr failure;
  for (PriceFollower* follower : std::vector<PriceFollower*>(followers)) {
    try {
      tell(*follower);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void PriceNotice::Follow(PriceFollower& follower) {
  followers_.push_back(&follower);
}

void PriceNotice::Unfollow(PriceFollower& follower) {
  std::erase(followers_, &follower);
}

void PriceNotice::TellStored(const PriceStep& step) const {
  TellEach(followers_, [&step](PriceFollower& follower) { follower.PricesStored(step); });
}

void PriceNotice::TellTypingEnded() const {
  TellEach(followers_, [](PriceFollower& follower) { follower.TypingEnded(); });
}

}  // namespace tessaly
