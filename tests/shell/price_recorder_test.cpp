// The recording of the prices without a window: the first start's prices in force, each price as
// it takes effect in its field's range, a step of the owner of the prices as one event, and a
// typed price recorded once its typing is over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/product_prices.h"
#include "data/settings.h"
#include "fake_controls.h"
#include "file_bytes.h"
#include "history/price_history.h"
#include "scratch_folder.h"
#include "shell/history/price_recorder.h"

namespace tessaly::test {
namespace {

// Soul Ore above the fields' maximum and Spirit Ore below 0; no travel; a selling price that is
// no number and a recipe with no element.
constexpr const char* kConfig =
    "<config>\n  <recipe>0</recipe>\n</config>\n<prices>\n  <soul_ore>2000000</soul_ore>\n"
    "  <spirit_ore>-5</spirit_ore>\n  <crystal>\n    <d>100</d>\n  </crystal>\n"
    "  <soulshot>\n    <d>7</d>\n  </soulshot>\n  <spiritshot>\n    <d>12</d>\n  </spiritshot>\n"
    "  <blessed>\n    <d>x</d>\n  </blessed>\n</prices>\n";
const std::vector<std::string> kKeys = {
    "prices/soul_ore",   "prices/spirit_ore",   "prices/travel",    "prices/crystal/d",
    "prices/soulshot/d", "prices/spiritshot/d", "prices/blessed/d", "prices/missing/d"};
constexpr std::int64_t kFirstStart = 1000;

struct Change {
  std::int64_t time;
  std::string key;
  std::int32_t value;
  bool operator==(const Change&) const = default;
};

void PrintTo(const Change& change, std::ostream* out) {
  *out << change.time << " " << change.key << "=" << change.value;
}

class Recording : public ::testing::Test {
 protected:
  Recording() {
    WriteBytes(folder.Path("config.xml"), Crlf(kConfig));
    settings.Load(folder.File("config.xml"), controls);
    recorder = Started();
  }

  // A run's recorder on the history beside config.xml; each event one second after the last.
  std::unique_ptr<PriceRecorder> Started() {
    auto started = std::make_unique<PriceRecorder>(
        [this] { return now++; },
        [this](const std::string& message) { notices.push_back(message); });
    started->Open(folder.File("history.sqlite"), settings, recipes);
    return started;
  }

  // The changes recorded after the first start's, oldest first.
  std::vector<Change> Recorded() const {
    std::vector<Change> changes;
    for (const PriceChange& change : PriceHistory(folder.File("history.sqlite")).ChangesOf(kKeys))
      if (change.Time > kFirstStart) changes.push_back({change.Time, change.Key, change.Value});
    return changes;
  }

  ProductPriceElement Element(std::size_t recipe) { return prices.ElementOf(recipes.at(recipe)); }

  ScratchFolder folder;
  Settings settings;
  FakeControls controls{settings};
  ProductPrices& prices = settings.Prices();
  const std::vector<TRecipe> recipes = {{.Name = "Soulshot", .Grade = "D"},
                                        {.Name = "Spiritshot", .Grade = "D"},
                                        {.Name = "Blessed", .Grade = "D"},
                                        {.Name = "Missing", .Grade = "D"}};
  std::int64_t now = kFirstStart;
  std::vector<std::string> notices;
  std::unique_ptr<PriceRecorder> recorder;
};

TEST_F(Recording, TheFirstStartRecordsEveryPriceInForceInItsFieldsRangeAsOneEvent) {
  std::vector<Change> first;
  for (const PriceChange& change : PriceHistory(folder.File("history.sqlite")).ChangesOf(kKeys))
    first.push_back({change.Time, change.Key, change.Value});
  EXPECT_EQ(first, (std::vector<Change>{{kFirstStart, "prices/soul_ore", 1000000},
                                        {kFirstStart, "prices/spirit_ore", 0},
                                        {kFirstStart, "prices/crystal/d", 100},
                                        {kFirstStart, "prices/soulshot/d", 7},
                                        {kFirstStart, "prices/spiritshot/d", 12}}));
  EXPECT_TRUE(notices.empty());
  // The next run finds a history and begins none.
  recorder = Started();
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(Recording, AStepOfTheOwnerIsOneEventOfThePricesAsTheyTakeEffect) {
  prices.Store({{Element(0), 2000000, std::nullopt},
                {Element(1), -3, std::nullopt},
                {Element(3), 5, std::nullopt},        // no element: nothing stored
                {Element(2), 0, std::string("y")}});  // no number: no effect
  prices.Store(Element(0), 1000000);                  // as recorded already
  controls.UserSets(Setting::SoulOre, 40);
  settings.Save(folder.File("config.xml"), controls);  // the price settings, as the save left them
  EXPECT_EQ(Recorded(), (std::vector<Change>{{1001, "prices/soulshot/d", 1000000},
                                             {1001, "prices/spiritshot/d", 0},
                                             {1003, "prices/soul_ore", 40}}));
}

TEST_F(Recording, ATypedPriceIsRecordedOnceItsTypingIsOver) {
  for (const std::int32_t typed : {1, 12, 125}) prices.StoreTyped(Element(0), typed);
  EXPECT_TRUE(Recorded().empty());
  prices.EndTyping();
  // Typing another price ends the typing of the one before; a step of its own records the typed
  // price first; the window that reads the history finds the price being typed.
  prices.StoreTyped(Element(1), 30);
  prices.StoreTyped(Element(0), 2000000);
  prices.Store(Element(1), 31);
  prices.StoreTyped(Element(1), 32);
  EXPECT_NE(recorder->HistoryToRead(), nullptr);
  EXPECT_EQ(Recorded(), (std::vector<Change>{{1001, "prices/soulshot/d", 125},
                                             {1002, "prices/spiritshot/d", 30},
                                             {1003, "prices/soulshot/d", 1000000},
                                             {1004, "prices/spiritshot/d", 31},
                                             {1005, "prices/spiritshot/d", 32}}));
}

}  // namespace
}  // namespace tessaly::test
