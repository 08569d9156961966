// Times the engine's work at start-up and on the window's main events, with catalogues far
// larger than any real one: the start-up load, the grade selection of a recipe change and one
// calculation, and a purchase plan and a plan from a sum beside it. Each figure is the median of
// several runs.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "bench_files.h"
#include "calc/budget_plan.h"
#include "calc/calculation.h"
#include "calc/purchase_plan.h"
#include "data/catalogue.h"
#include "data/settings.h"

namespace tessaly::bench {
namespace {

constexpr int kRecipeCount = 1000;
constexpr int kItemCount = 65536;

using Clock = std::chrono::steady_clock;

// `work` is timed; `tidyUp` runs after each timed run, untimed, so that releasing what a load
// built does not count as loading.
double MedianSeconds(
    int runs, const std::function<void()>& work, const std::function<void()>& tidyUp = [] {}) {
  std::vector<double> seconds;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    tidyUp();
  }
  std::nth_element(seconds.begin(), seconds.begin() + runs / 2, seconds.end());
  return seconds[runs / 2];
}

// The boxes, keeping values only; the recipe box runs the recipe change as the window does.
class Boxes : public SettingsControls {
 public:
  void SetSetting(Setting setting, std::int32_t value) override {
    values_[static_cast<std::size_t>(setting)] = value;
    if (setting == Setting::Recipe && onRecipe) onRecipe(value);
  }
  std::int32_t SettingValue(Setting setting) const override {
    return values_[static_cast<std::size_t>(setting)];
  }
  std::function<void(int)> onRecipe;

 private:
  std::int32_t values_[kSettingCount] = {};
};

// What the main window's creation does with the three files.
struct Startup {
  Settings settings;
  TXml recipesXml;
  TXml itemsXml;
  std::vector<TRecipe> recipes;
  std::vector<TItem> items;
  std::vector<std::string> recipeEntries;
  std::vector<const TItem*> gradeItems;
  Boxes boxes;

  void Run(const std::string& folder) {
    boxes.onRecipe = [this](int index) {
      if (index < 0 || index >= static_cast<int>(recipes.size())) return;
      const TRecipe& recipe = recipes[index];
      settings.StoreRecipeIndex(index);
      const ProductPriceElement price = settings.Prices().ElementOf(recipe);
      settings.Prices().StoreTyped(price, price.UsedPrice());
      gradeItems = GradeItemsOf(items, recipe.Grade);
    };
    settings.Load(folder + "/config.xml", boxes);
    LoadRecipes(recipesXml, folder + "/recipes.xml", recipes,
                [this](const std::string& entry) { recipeEntries.push_back(entry); });
    LoadItems(itemsXml, folder + "/items.xml", items);
    settings.RestoreChoices(boxes);
  }
};

class Lines : public ReportSink {
 public:
  void Clear() override { lines.clear(); }
  void AddResultLine(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// A line for the reader, then the same figure as "figure engine.<key>_us <value>" for
// bench/run.sh.
void Print(const char* what, const char* key, double seconds, const char* target) {
  std::printf("%-44s %12.3f us   (target %s)\n", what, seconds * 1e6, target);
  std::printf("figure engine.%s_us %.3f\n", key, seconds * 1e6);
}

// Where the start-up load spends its time: each file, and for the largest one the reader alone.
void PrintParts(const std::string& folder) {
  std::unique_ptr<Startup> data;
  const auto fresh = [&] { data = std::make_unique<Startup>(); };
  const auto release = [&] { data.reset(); };
  const auto renew = [&] {
    release();
    fresh();
  };
  fresh();
  const double config = MedianSeconds(
      11, [&] { data->settings.Load(folder + "/config.xml", data->boxes); }, renew);
  const double recipes = MedianSeconds(
      11,
      [&] {
        LoadRecipes(data->recipesXml, folder + "/recipes.xml", data->recipes,
                    [](const std::string&) {});
      },
      renew);
  const double items = MedianSeconds(
      11, [&] { LoadItems(data->itemsXml, folder + "/items.xml", data->items); }, renew);
  const double itemsReader = MedianSeconds(
      11, [&] { data->itemsXml.LoadFromFile(folder + "/items.xml"); }, renew);
  std::printf(
      "  config.xml %.3f ms, recipes.xml %.3f ms, items.xml %.3f ms"
      " (of which the XML reader %.3f ms)\n",
      config * 1e3, recipes * 1e3, items * 1e3, itemsReader * 1e3);
  data->Run(folder);
  const double teardown = MedianSeconds(11, release, [&] {
    fresh();
    data->Run(folder);
  });
  std::printf("  (releasing it all at close, not counted above: %.3f ms)\n", teardown * 1e3);
}

// What the timed work gave, printed at the end so that no run of it is optimised away.
struct Checks {
  std::size_t loadedItems = 0;
  std::size_t selected = 0;
  std::int64_t crafts = 0;
  std::size_t planLines = 0;
  std::int64_t budgetCount = 0;
};

// One report or plan is too short for the clock: a thousand are timed and the mean of each taken.
constexpr int kRunsPerTiming = 1000;

void TimeLoad(const std::string& folder, Checks& checks) {
  auto loaded = std::make_unique<Startup>();
  const double load = MedianSeconds(
      11,
      [&] {
        loaded->Run(folder);
        checks.loadedItems = loaded->items.size() + loaded->gradeItems.size();
      },
      [&] { loaded = std::make_unique<Startup>(); });
  Print("start-up load (three files, restore)", "load", load, "50 ms");
}

void TimeSelection(const Startup& startup, Checks& checks) {
  const double selection = MedianSeconds(201, [&] {
    checks.selected += GradeItemsOf(startup.items, startup.recipes[0].Grade).size();
  });
  Print("grade selection over every item", "grade_selection", selection, "1 ms");
}

// The seconds of one report, the yardstick of the plans.
double TimeReport(const TRecipe& recipe) {
  CalcEntries entries;
  entries.RecipeIndex = 0;
  entries.Pack = PackType::PacksOf300;
  entries.MaterialCount = 1000;
  entries.CrystalPrices[0] = 100;
  entries.RopePrices[0] = 2000;
  entries.SoulOrePrice = 10;
  entries.ProductPrice = 7;
  entries.TravelCost = 500;
  Lines sink;
  const double reports = MedianSeconds(21, [&] {
    for (int i = 0; i < kRunsPerTiming; ++i) BuildReport(recipe, entries, ',', sink);
  });
  Print("one calculation with packing (BuildReport)", "calculation", reports / kRunsPerTiming,
        "10 us");
  std::printf("  %zu report lines, the first: %s\n", sink.lines.size(),
              sink.lines.empty() ? "" : Cp1251ToUtf8(sink.lines[0]).c_str());
  return reports / kRunsPerTiming;
}

// The purchase plan for the report's recipe and prices: ten packs of 300 with some stock on
// hand, the crystal source left to the cheaper way, a fee of 5 %; then the plan from a sum.
void TimePlans(const TRecipe& recipe, double report, Checks& checks) {
  PlanEntries plan;
  plan.Target = {PackType::PacksOf300, 10};
  plan.Stock = {6, 0, 0, 100};
  plan.Prices = {100, 10, 2000, 500, 7};
  plan.Source = CrystalSource::Cheaper;
  plan.Item = {"Item", 16, 1};
  plan.Fee = MarketFee::FromHundredths(500);
  const double plans = MedianSeconds(21,
                                     [&] {
                                       for (int i = 0; i < kRunsPerTiming; ++i) {
                                         checks.crafts += ComputePurchasePlan(recipe, plan).Crafts;
                                       }
                                     }) /
                       kRunsPerTiming;
  Print("one purchase plan (ComputePurchasePlan)", "plan", plans, "10 us");
  const double plansWithLines =
      MedianSeconds(21,
                    [&] {
                      for (int i = 0; i < kRunsPerTiming; ++i) {
                        const PurchasePlan computed = ComputePurchasePlan(recipe, plan);
                        checks.planLines += PurchasePlanLines(recipe, plan, computed, ',').size();
                      }
                    }) /
      kRunsPerTiming;
  Print("one purchase plan with its lines", "plan_lines", plansWithLines, "10 us");
  std::printf("  against one report of the same run: plan %.2f, plan with lines %.2f\n",
              plans / report, plansWithLines / report);
  // A bisection over the plan: about twenty plans of the same entries.
  const double budgetPlans =
      MedianSeconds(21,
                    [&] {
                      for (int i = 0; i < kRunsPerTiming; ++i) {
                        checks.budgetCount +=
                            ComputeBudgetPlan(recipe, plan, 500000).Entries.Target.Count;
                      }
                    }) /
      kRunsPerTiming;
  Print("one plan from a sum of 500000 (ComputeBudgetPlan)", "budget_plan", budgetPlans, "50 us");
  std::printf("  against one purchase plan of the same run: %.1f\n", budgetPlans / plans);
}

int Main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::string folder = pattern;
  WriteDataFiles(folder, kRecipeCount, kItemCount);
  std::printf("%d recipes, %d items (items.xml %ju bytes)\n", kRecipeCount, kItemCount,
              static_cast<std::uintmax_t>(std::filesystem::file_size(folder + "/items.xml")));

  Checks checks;
  TimeLoad(folder, checks);
  PrintParts(folder);
  Startup startup;
  startup.Run(folder);
  TimeSelection(startup, checks);
  const double report = TimeReport(startup.recipes[0]);
  TimePlans(startup.recipes[0], report, checks);

  std::printf("(checks: %zu loaded, %zu selected, %jd crafts, %zu plan lines, %jd packs)\n",
              checks.loadedItems, checks.selected, static_cast<std::intmax_t>(checks.crafts),
              checks.planLines, static_cast<std::intmax_t>(checks.budgetCount));
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace tessaly::bench

int main() {
  return tessaly::bench::Main();
}
