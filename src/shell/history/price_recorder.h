// The recording of the prices as they take effect in the settings document: the one owner of
// which prices go into history.sqlite and when. The history never stands between the player and
// their prices: every price is recorded only after it took effect, and a history that cannot
// serve is told once and then left alone for the rest of the run.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/product_price_element.h"
#include "history/price_history.h"
#include "records/records.h"

namespace tessaly {

class ProductPrices;
class Settings;

class PriceRecorder {
 public:
  PriceRecorder();
  ~PriceRecorder();
  PriceRecorder(const PriceRecorder&) = delete;
  PriceRecorder& operator=(const PriceRecorder&) = delete;

  // Opens the history beside config.xml once the settings are loaded; what the opening has to
  // say is shown. A history with no price yet begins with every price in force: the price
  // settings and every selling price the document holds, as one event.
  void Open(const std::string& fileName, const Settings& settings, ProductPrices& prices,
            const std::vector<TRecipe>& recipes);
  // The history the windows read (and the history window corrects); null when the run goes on
  // without one.
  PriceHistory* History() const { return history_.get(); }

  // A selling price stored in its element as the user types it into the price field: recorded
  // once the typing is over (RecordTypedPrice), so that "125" is one change, not 1, 12 and 125.
  void NoteTypedPrice(const ProductPriceElement& element);
  // Records the typed price, if any: its field lost the focus, the history is about to be read,
  // or the program closes. Any other recording does so first, to keep the order of changes.
  void RecordTypedPrice();
  // The selling prices of these recipes, stored in one step: one event.
  void RecordSellingPrices(ProductPrices& prices, const std::vector<TRecipe>& recipes,
                           const std::vector<std::size_t>& stored);
  // The price settings as the save at close left them in the document.
  void RecordPriceSettings(const Settings& settings);

 private:
  // One event; a history failure is shown and ends the recording for the run.
  void Record(const std::vector<PriceValue>& prices);

  std::unique_ptr<PriceHistory> history_;
  std::optional<ProductPriceElement> typed_;
};

}  // namespace tessaly
