// The history window on the sample data in the working folder, for the picture of docs/: a week
// of made-up price changes of Soulshot D and its materials is written into history.sqlite there,
// then the window opens on that shot until it is closed. Run by scripts/screenshots.sh. With
// "day" the history is a first day instead: the prices in force at a first start this morning
// and a few changes since; with "minutes", a first start four minutes ago and two changes since.
#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include "calc/entry_codes.h"
#include "data/catalogue.h"
#include "data/product_prices.h"
#include "data/settings.h"
#include "history/price_history.h"
#include "shell/app/application.h"
#include "shell/common/market_fee_setting.h"
#include "shell/history/form_history.h"

namespace tessaly {
namespace {

class NoControls : public SettingsControls {
 public:
  void SetSetting(Setting, std::int32_t) override {}
  std::int32_t SettingValue(Setting) const override { return 0; }
};

constexpr std::int64_t kHour = 60 * 60;

// Two changes a day, the last one this morning, ending on the sample prices.
void WriteWeek(PriceHistory& history, std::int64_t now) {
  const std::int32_t prices[] = {6, 6, 7, 8, 8, 9, 8, 7, 7, 8, 9, 9, 8, 7};
  const std::int32_t crystals[] = {95, 95, 98, 98, 102, 104, 104, 100, 97, 99, 103, 101, 100, 100};
  const std::int32_t ores[] = {9, 9, 10, 11, 11, 11, 12, 11, 10, 10, 10, 11, 10, 10};
  const std::int64_t start = now - 7 * 24 * kHour;
  for (int change = 0; change < 14; ++change) {
    history.Record({{"prices/soulshot/d", prices[change]},
                    {"prices/crystal/d", crystals[change]},
                    {"prices/soul_ore", ores[change]},
                    {"prices/rope_of_magic/d", 2000}},
                   start + change * 12 * kHour);
  }
}

// The first start five hours ago recorded every price in force; then three changes.
void WriteFirstDay(PriceHistory& history, std::int64_t now) {
  history.Record({{"prices/soulshot/d", 7},
                  {"prices/spiritshot/d", 16},
                  {"prices/blessed_spiritshot/d", 22},
                  {"prices/crystal/d", 100},
                  {"prices/soul_ore", 10},
                  {"prices/spirit_ore", 12},
                  {"prices/rope_of_magic/d", 2000}},
                 now - 5 * kHour);
  history.Record({{"prices/soulshot/d", 8}}, now - 3 * kHour - 20 * 60);
  history.Record({{"prices/crystal/d", 104}, {"prices/spiritshot/d", 15}}, now - 2 * kHour);
  history.Record({{"prices/soulshot/d", 7}, {"prices/crystal/d", 100}}, now - 40 * 60);
}

// The first start four minutes ago recorded every price in force; then two changes a minute apart.
void WriteFirstMinutes(PriceHistory& history, std::int64_t now) {
  history.Record({{"prices/soulshot/d", 7},
                  {"prices/crystal/d", 100},
                  {"prices/soul_ore", 10},
                  {"prices/rope_of_magic/d", 2000}},
                 now - 4 * 60);
  history.Record({{"prices/soulshot/d", 8}}, now - 3 * 60);
  history.Record({{"prices/soulshot/d", 9}, {"prices/crystal/d", 104}}, now - 2 * 60);
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
  using namespace tessaly;
  QApplication application(argc, argv);
  InitApplication(application);
  Settings settings;
  NoControls controls;
  settings.Load("config.xml", controls);
  TXml recipesXml;
  std::vector<TRecipe> recipes;
  LoadRecipes(recipesXml, "recipes.xml", recipes, [](const std::string&) {});
  PriceHistory history("history.sqlite");
  const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (kind == "day") {
    WriteFirstDay(history, QDateTime::currentSecsSinceEpoch());
  } else if (kind == "minutes") {
    WriteFirstMinutes(history, QDateTime::currentSecsSinceEpoch());
  } else {
    WriteWeek(history, QDateTime::currentSecsSinceEpoch() - 2 * kHour);
  }
  CalcEntries entries;
  entries.MaterialCount = 1000;
  entries.SoulOrePrice = 10;
  entries.SpiritOrePrice = 12;
  entries.TravelCost = 500;
  entries.CrystalPrices = {100, 220, 480, 900, 1800};
  entries.RopePrices = {2000, 2000, 2500, 2500, 3000};
  QWidget owner;
  MarketFeeSetting fee(&owner);
  fee.SetFee(MarketFee{});
  const std::vector<TItem> items;
  THistory window({recipes, items, entries, kNoChoice, settings.Prices(), fee, &history}, 0,
                  nullptr);
  return window.exec();
}
