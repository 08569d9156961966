// The price history window at 100,000 recorded events of the sample data's 28 prices, a minute
// apart, opened on Soulshot D over all the time (some 14,000 points of its four prices): the
// query, the figures, the chart drawn and the event loop idle, beside the same rows read from a
// CSV file with the standard library; then at 1,000,000 events, over all the time and over the
// last 30 days, beside a history of no event.
// Prints a human line and, for scripts, lines
// "figure <key> <value>". Medians of several runs.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "csv_history.h"
#include "data/catalogue.h"
#include "data/product_prices.h"
#include "data/settings.h"
#include "data/settings_paths.h"
#include "shell/app/application.h"
#include "shell/common/market_fee_setting.h"
#include "shell/history/form_history.h"

namespace tessaly::bench {
namespace {

constexpr int kEvents = 100000;
constexpr int kRuns = 11;
constexpr std::int64_t kMinute = 60;
// The period list's entries of the last 30 days and of all the time.
constexpr int kThirtyDays = 1;
constexpr int kAllTime = 3;

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double MedianOf(const std::function<double()>& run) {
  std::vector<double> samples;
  for (int k = 0; k < kRuns; ++k) samples.push_back(run());
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

class NoControls : public SettingsControls {
 public:
  void SetSetting(Setting, std::int32_t) override {}
  std::int32_t SettingValue(Setting) const override { return 0; }
};

// The main window's 13 prices and every sample recipe's selling price.
std::vector<std::string> Keys(const std::vector<TRecipe>& recipes, ProductPrices& prices) {
  std::vector<std::string> keys;
  for (Setting setting : {Setting::SoulOre, Setting::SpiritOre, Setting::Travel}) {
    keys.push_back(PathText(setting));
  }
  for (std::size_t grade = 0; grade < kGradeCount; ++grade) {
    keys.push_back(PathText(CrystalSetting(grade)));
    keys.push_back(PathText(RopeSetting(grade)));
  }
  for (const TRecipe& recipe : recipes) keys.push_back(prices.ElementOf(recipe).PathText());
  return keys;
}

// Shows a window and returns the milliseconds until the event loop first waits for input.
double ShownAndIdleMs(const std::function<QWidget*()>& build) {
  const double start = NowMs();
  QWidget* window = build();
  window->show();
  double idle = 0;
  QEventLoop loop;
  const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                           &QAbstractEventDispatcher::aboutToBlock, [&] {
                                             idle = NowMs() - start;
                                             loop.quit();
                                           });
  loop.exec();
  QObject::disconnect(connection);
  window->hide();
  return idle;
}

int Run() {
  QTemporaryDir folder;
  // The window's preferences stay in the bench's folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  const auto path = [&folder](const char* name) {
    return folder.filePath(QString::fromLatin1(name)).toStdString();
  };
  std::filesystem::copy_file(TESSALY_EXAMPLES "/config.xml", path("config.xml"));
  Settings settings;
  NoControls controls;
  settings.Load(path("config.xml"), controls);
  TXml recipesXml;
  std::vector<TRecipe> recipes;
  LoadRecipes(recipesXml, TESSALY_EXAMPLES "/recipes.xml", recipes, [](const std::string&) {});
  ProductPrices& prices = settings.Prices();
  const std::vector<std::string> keys = Keys(recipes, prices);

  const std::int64_t start = QDateTime::currentSecsSinceEpoch() - kEvents * kMinute;
  auto history = std::make_unique<PriceHistory>(path("history.sqlite"));
  {
    std::ofstream csv(path("history.csv"), std::ios::binary);
    std::vector<std::int32_t> values(keys.size(), 1000);
    for (int event = 0; event < kEvents; ++event) {
      const std::size_t key = static_cast<std::size_t>(event) % keys.size();
      values[key] += event % 2 == 0 ? 7 : -3;
      history->Record({{keys[key], values[key]}}, start + event * kMinute);
      csv << CsvLine(start + event * kMinute, keys[key], values[key]);
    }
  }

  CalcEntries entries;
  entries.MaterialCount = 1000;
  QSettings().setValue(QStringLiteral("history/period"), kAllTime);
  MarketFeeSetting fee(nullptr);
  fee.SetFee(MarketFee{});
  const std::vector<TItem> items;
  const WindowBasis basis{recipes, items, entries, kNoChoice, prices, fee, history.get()};
  std::unique_ptr<THistory> window;
  const double opened = MedianOf([&] {
    window.reset();
    return ShownAndIdleMs([&] {
      window = std::make_unique<THistory>(basis, 0, nullptr);
      return window.get();
    });
  });
  const std::set<std::string> recipeKeys = {keys[0], keys[3], keys[4], keys[13]};
  std::size_t rows = 0;
  const double csvRead = MedianOf([&] {
    const double begin = NowMs();
    rows = CsvChangesOf(path("history.csv"), recipeKeys).size();
    return NowMs() - begin;
  });

  std::printf("Price history window, %d events, %zu rows of Soulshot D, median of %d runs\n",
              kEvents, rows, kRuns);
  std::printf("%-44s %8.1f ms   %-40s %8.1f ms   ratio %.2f\n", "window opened, drawn and idle",
              opened, "the same rows read from the CSV file", csvRead, opened / csvRead);
  std::printf("figure history.window_ms %.1f\n", opened);
  std::printf("figure history.window_csv_ms %.1f\n", csvRead);

  // At 1,000,000 events (some 143,000 changes of the recipe) over all the time and over the last
  // 30 days, beside a history of no event.
  const auto written = [&](const char* file, int events) {
    auto history = std::make_unique<PriceHistory>(path(file));
    const std::int64_t first = QDateTime::currentSecsSinceEpoch() - events * kMinute;
    std::vector<std::int32_t> values(keys.size(), 1000);
    for (int event = 0; event < events; ++event) {
      const std::size_t key = static_cast<std::size_t>(event) % keys.size();
      values[key] += event % 2 == 0 ? 7 : -3;
      history->Record({{keys[key], values[key]}}, first + event * kMinute);
    }
    return history;
  };
  const auto openedOn = [&](PriceHistory& on, int period) {
    QSettings().setValue(QStringLiteral("history/period"), period);
    const WindowBasis basis{recipes, items, entries, kNoChoice, prices, fee, &on};
    return MedianOf([&] {
      window.reset();
      return ShownAndIdleMs([&] {
        window = std::make_unique<THistory>(basis, 0, nullptr);
        return window.get();
      });
    });
  };
  const std::unique_ptr<PriceHistory> millionFile = written("million.sqlite", 1000000);
  const std::unique_ptr<PriceHistory> noneFile = written("none.sqlite", 0);
  const double million = openedOn(*millionFile, kAllTime);
  const double none = openedOn(*noneFile, kAllTime);
  const double millionMonth = openedOn(*millionFile, kThirtyDays);
  const double noneMonth = openedOn(*noneFile, kThirtyDays);
  window.reset();
  std::printf("%-44s %8.1f ms   %-40s %8.1f ms\n", "window opened, 1,000,000 events", million,
              "a history of no event", none);
  std::printf("%-44s %8.1f ms   %-40s %8.1f ms\n", "the same, the last 30 days", millionMonth,
              "a history of no event, 30 days", noneMonth);
  std::printf("figure history.window_million_ms %.1f\n", million);
  std::printf("figure history.window_none_ms %.1f\n", none);
  std::printf("figure history.window_million_30_days_ms %.1f\n", millionMonth);
  std::printf("figure history.window_none_30_days_ms %.1f\n", noneMonth);
  return 0;
}

}  // namespace
}  // namespace tessaly::bench

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  return tessaly::bench::Run();
}
