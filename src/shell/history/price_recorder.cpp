#include "shell/history/price_recorder.h"

#include <QDateTime>
#include <optional>

#include "data/product_prices.h"
#include "data/settings.h"
#include "data/settings_paths.h"
#include "history/history_opening.h"
#include "records/field_range.h"
#include "shell/common/message_boxes.h"

namespace tessaly {
namespace {

// A price whose element holds no whole number takes no effect, so it is passed over; the others
// of the event are recorded all the same.
template <class Read>
void AddPrice(std::vector<PriceValue>& prices, const std::string& key, Read read) {
  std::optional<std::int32_t> value;
  try {
    value = read();
  } catch (const Failure&) {
    return;
  }
  if (value) prices.push_back({key, *value});
}

// A price takes effect as its field holds it, brought into the field's range: the figures of
// every moment are worked out at that price, as the overview's and the report's are.
void AddSellingPrice(std::vector<PriceValue>& prices, const ProductPriceElement& element) {
  AddPrice(prices, element.PathText(), [&element] { return element.UsedPriceIfStored(); });
}

std::vector<PriceValue> PriceSettings(const Settings& settings) {
  std::vector<PriceValue> prices;
  for (const Setting setting : kPriceSettings) {
    AddPrice(prices, PathText(setting), [&]() -> std::optional<std::int32_t> {
      const std::optional<std::int32_t> stored = settings.StoredValue(setting);
      if (!stored) return std::nullopt;
      return InFieldRange(*stored);
    });
  }
  return prices;
}

}  // namespace

PriceRecorder::PriceRecorder() = default;

PriceRecorder::~PriceRecorder() = default;

void PriceRecorder::Open(const std::string& fileName, const Settings& settings,
                         ProductPrices& prices, const std::vector<TRecipe>& recipes) {
  OpenedHistory opened = OpenPriceHistory(fileName);
  history_ = std::move(opened.History);
  if (!opened.Message.empty()) ShowHistoryNotice(opened.Message);
  if (history_ == nullptr || !history_->Empty()) return;
  std::vector<PriceValue> inForce = PriceSettings(settings);
  for (const TRecipe& recipe : recipes) AddSellingPrice(inForce, prices.ElementOf(recipe));
  Record(inForce);
}

void PriceRecorder::NoteTypedPrice(const ProductPriceElement& element) {
  if (history_ == nullptr) return;
  if (typed_ && !typed_->SameElementAs(element)) RecordTypedPrice();
  typed_ = element;
}

void PriceRecorder::RecordTypedPrice() {
  if (!typed_) return;
  std::vector<PriceValue> price;
  AddSellingPrice(price, *typed_);
  typed_.reset();
  Record(price);
}

void PriceRecorder::RecordSellingPrices(ProductPrices& prices, const std::vector<TRecipe>& recipes,
                                        const std::vector<std::size_t>& stored) {
  if (history_ == nullptr) return;
  std::vector<PriceValue> step;
  for (const std::size_t recipe : stored)
    AddSellingPrice(step, prices.ElementOf(recipes.at(recipe)));
  Record(step);
}

void PriceRecorder::RecordPriceSettings(const Settings& settings) {
  if (history_ == nullptr) return;
  Record(PriceSettings(settings));
}

void PriceRecorder::Record(const std::vector<PriceValue>& prices) {
  RecordTypedPrice();
  if (history_ == nullptr || prices.empty()) return;
  try {
    history_->Record(prices, QDateTime::currentSecsSinceEpoch());
  } catch (const HistoryFailure& failure) {
    history_.reset();
    ShowHistoryNotice(failure.what());
  }
}

}  // namespace tessaly
