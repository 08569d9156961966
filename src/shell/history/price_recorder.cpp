/*
 * Holds back the latest typed price in typed_ and writes other prices at once. Each path to the
 * history goes through Record, which first writes the price held back, so events keep their order.
 * Once history_ is null, Record writes nothing.
 */
#include "shell/history/price_recorder.h"

#include "data/settings.h"
#include "history/history_opening.h"

namespace tessaly {

PriceRecorder::PriceRecorder(Clock clock, Notice notice)
    : clock_(std::move(clock)), notice_(std::move(notice)) {}

PriceRecorder::~PriceRecorder() {
  // The settings hold a reference to this object, so they must still exist here if they are
  // followed.
  StopFollowing();
}

void PriceRecorder::Open(const std::string& fileName, Settings& settings,
                         const std::vector<TRecipe>& recipes) {
  OpenedHistory opened = OpenPriceHistory(fileName);
  history_ = std::move(opened.History);
  if (!opened.Message.empty()) notice_(opened.Message);
  if (history_ == nullptr) return;
  settings.Follow(*this);
  followed_ = &settings;
  // A history that already has prices gets no second starting event.
  if (history_->Empty()) Record(settings.PricesInForce(recipes));
}

PriceHistory* PriceRecorder::HistoryToRead() {
  RecordTypedPrice();
  return history_.get();
}

void PriceRecorder::PricesStored(const PriceStep& step) {
  if (!step.Typed) return Record(step.Prices);
  for (const PriceValue& price : step.Prices) {
    if (typed_ && typed_->Key != price.Key) RecordTypedPrice();
    typed_ = price;
  }
}

void PriceRecorder::TypingEnded() {
  RecordTypedPrice();
}

void PriceRecorder::RecordTypedPrice() {
  if (!typed_) return;
  const PriceValue typed = std::move(*typed_);
  // Emptied before Record, which calls back here; otherwise the two would call each other without
  // end.
  typed_.reset();
  Record({typed});
}

void PriceRecorder::Record(const std::vector<PriceValue>& prices) {
  RecordTypedPrice();
  if (history_ == nullptr || prices.empty()) return;
  try {
    history_->Record(prices, clock_());
  } catch (const HistoryFailure& failure) {
    history_.reset();
    StopFollowing();
    notice_(failure.what());
  }
}

void PriceRecorder::StopFollowing() {
  if (followed_ != nullptr) followed_->Unfollow(*this);
  followed_ = nullptr;
}

}  // namespace tessaly
