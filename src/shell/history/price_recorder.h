// The recording of the prices as they take effect in the settings document: the one owner of
// which prices go into history.sqlite and when. It follows the document's one writer of prices,
// so a price stored from any window is recorded. The history never stands between the player and
// their prices: every price is recorded only after it took effect, and a history that cannot
// serve is told once and then left alone for the rest of the run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/price_notice.h"
#include "history/price_history.h"
#include "records/records.h"

namespace tessaly {

class Settings;

class PriceRecorder final : public PriceFollower {
 public:
  // The time of an event, UTC seconds since 1970-01-01.
  using Clock = std::function<std::int64_t()>;
  // Shows what the history has to say (Russian, Windows-1251), once.
  using Notice = std::function<void(const std::string& message)>;

  PriceRecorder(Clock clock, Notice notice);
  ~PriceRecorder();
  PriceRecorder(const PriceRecorder&) = delete;
  PriceRecorder& operator=(const PriceRecorder&) = delete;

  // Opens the history beside config.xml once the settings are loaded, and from then on records
  // what they store; what the opening has to say is told. A history with no price yet begins with
  // every price in force (the price settings and every selling price the document holds) as one
  // event.
  void Open(const std::string& fileName, Settings& settings, const std::vector<TRecipe>& recipes);
  // The history the windows read (and the history window corrects), the price being typed recorded
  // first; null when the run goes on without one.
  PriceHistory* HistoryToRead();

 private:
  // Each step is one event. A typed price is recorded once its typing is over (its field lost the
  // focus, another price is typed or stored, the history is read), so that "125" is one change,
  // not 1, 12 and 125.
  void PricesStored(const PriceStep& step) override;
  void TypingEnded() override;
  void RecordTypedPrice();
  // One event; a history failure is told and ends the recording for the run.
  void Record(const std::vector<PriceValue>& prices);
  void StopFollowing();

  Clock clock_;
  Notice notice_;
  std::unique_ptr<PriceHistory> history_;
  Settings* followed_ = nullptr;
  std::optional<PriceValue> typed_;
};

}  // namespace tessaly
