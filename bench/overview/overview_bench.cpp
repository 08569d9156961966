// The recipe overview with 1,000 recipes, each figure beside its peer from the same run:
//
//   rows        all rows worked out               | the reports of the same recipes
//   budget rows all rows and a sum's plan of each   | the rows alone
//   window      overview built, shown and idle     | a plain Qt table of the same texts
//   budget      a sum typed: its columns and idle  | the overview built, shown and idle
//   re-sort     the overview's table by a column   | a plain sorted table of the same texts
//
// Prints a human table and, for scripts, lines "figure <key> <value>". Medians of several runs.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calc/overview_rows.h"
#include "calc/plan_opening.h"
#include "data/catalogue.h"
#include "data/product_price_element.h"
#include "data/settings.h"
#include "records/grades.h"
#include "shell/app/application.h"
#include "shell/common/market_fee_setting.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_model.h"

namespace tessaly {
namespace {

constexpr int kRecipes = 1000;
constexpr int kRuns = 15;

double NowUs() {
  using namespace std::chrono;
  return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy and takes the element at size / 2, the eighth of 15 samples. The list must
// not be empty.
double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// `run` does its own timing and returns the result, so set-up and clean-up inside it can stay out
// of the figure.
double MedianOf(const std::function<double()>& run) {
  std::vector<double> samples;
  for (int k = 0; k < kRuns; ++k) samples.push_back(run());
  return Median(samples);
}

// Recipes of every grade and both ores, of varied sizes, so that the rows sort in earnest.
std::vector<TRecipe> Catalogue() {
  std::vector<TRecipe> recipes;
  for (int k = 0; k < kRecipes; ++k) {
    TRecipe recipe;
    // Each name is unique here, so WritePrices can give every recipe a price element of its own.
    recipe.Name = "Shot " + std::to_string(k);
    recipe.Material = k % 2 == 0 ? RecipeMaterial::SoulOre : RecipeMaterial::SpiritOre;
    recipe.SoulOre = static_cast<std::uint16_t>(10 + k % 17);
    recipe.SpiritOre = static_cast<std::uint16_t>(8 + k % 13);
    recipe.Crystals = static_cast<std::uint16_t>(2 + k % 11);
    recipe.Product = static_cast<std::uint16_t>(100 + 50 * (k % 4));
    recipe.Grade = std::string(kGradeLetters[static_cast<std::size_t>(k) % kGradeCount]);
    recipe.RopeSmallPack = 1;
    recipe.RopeBigPack = 3;
    recipes.push_back(recipe);
  }
  return recipes;
}

// ProductPrice is not set here: the rows get their prices as a separate list, and the report loop
// fills it in for each recipe.
CalcEntries Entries() {
  CalcEntries entries;
  entries.MaterialCount = 1000;
  entries.Pack = PackType::PacksOf300;
  entries.SoulOrePrice = 10;
  entries.SpiritOrePrice = 12;
  entries.TravelCost = 500;
  entries.CrystalPrices = {100, 220, 480, 900, 1800};
  entries.RopePrices = {2000, 2000, 2500, 2500, 3000};
  return entries;
}

// One item to crystallise of each grade, so that a sum's plan weighs both sources of crystals.
std::vector<TItem> Items() {
  std::vector<TItem> items;
  for (std::size_t grade = 0; grade < kGradeCount; ++grade) {
    const std::string letter(kGradeLetters[grade]);
    items.push_back({"Item " + letter, letter, static_cast<std::uint16_t>(40 + 10 * grade),
                     static_cast<std::uint16_t>(4 + 9 * grade)});
  }
  return items;
}

constexpr std::int64_t kBudget = 500000;

// Derived from the recipe alone, so the config file and the list passed to ComputeOverviewRows
// agree. "Shot 0" has 6 characters and 2 crystals: 5 + 18 + 4 = 27.
std::int32_t PriceOf(const TRecipe& recipe) {
  return static_cast<std::int32_t>(5 + recipe.Name.size() * 3 + recipe.Crystals * 2);
}

// The settings boxes, which the bench does not show.
class NoControls : public SettingsControls {
 public:
  void SetSetting(Setting, std::int32_t) override {}
  std::int32_t SettingValue(Setting) const override { return 0; }
};

// A config.xml that holds every recipe's selling price.
void WritePrices(const std::string& fileName, const std::vector<TRecipe>& recipes) {
  // The stream closes when this function returns, so the file is complete before BenchHost loads
  // it.
  std::ofstream file(fileName, std::ios::binary);
  file << "<config>\r\n  <recipe>0</recipe>\r\n</config>\r\n<prices>\r\n";
  for (const TRecipe& recipe : recipes) {
    const std::string grade = GradeKey(recipe.Grade);
    file << "  <" << ProductPriceKey(recipe.Name) << ">\r\n    <" << grade << ">" << PriceOf(recipe)
         << "</" << grade << ">\r\n  </" << ProductPriceKey(recipe.Name) << ">\r\n";
  }
  file << "</prices>\r\n";
}

// The catalogue and the prices the overview is shown over.
class BenchHost {
 public:
  explicit BenchHost(const QTemporaryDir& folder) {
    const std::string fileName = folder.filePath(QStringLiteral("config.xml")).toStdString();
    WritePrices(fileName, recipes);
    NoControls controls;
    settings.Load(fileName, controls);
  }
  WindowBasis Basis(MarketFeeSetting& fee) {
    return {recipes, items, entries, kNoChoice, settings.Prices(), fee, nullptr};
  }

  std::vector<TRecipe> recipes = Catalogue();
  std::vector<TItem> items = Items();
  CalcEntries entries = Entries();
  Settings settings;
};

// Counts the lines instead of keeping them, so that storing text does not add to the cost of the
// reports.
class NullSink : public ReportSink {
 public:
  void Clear() override { lines = 0; }
  void AddResultLine(const std::string&) override { ++lines; }
  int lines = 0;
};

// Shows a window and returns the microseconds until the event loop first waits for input.
double ShownAndIdleUs(const std::function<QWidget*()>& build) {
  // The clock starts before `build`, so constructing the window counts as well as showing it.
  const double start = NowUs();
  QWidget* window = build();
  window->show();
  double idle = 0;
  auto* dispatcher = QAbstractEventDispatcher::instance();
  QEventLoop loop;
  // The handler refers to locals of this function, so it is disconnected before they go out of
  // scope; otherwise a later event loop would call it with dangling references.
  const auto connection =
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
        idle = NowUs() - start;
        loop.quit();
      });
  loop.exec();
  QObject::disconnect(connection);
  window->hide();
  return idle;
}

// One measurement and its peer, both in `unit`. The two numbers start at 0 and are filled in by
// Run before printing.
struct Figure {
  const char* what;
  const char* key;
  double value;
  const char* peerWhat;
  const char* peerKey;
  double peer;
  const char* unit;
};

// The ratio is the overview's figure over its peer's, so below 1 the overview is the faster.
void Print(const Figure& figure) {
  std::printf("%-34s %10.1f %s   %-36s %10.1f %s   ratio %.3f\n", figure.what, figure.value,
              figure.unit, figure.peerWhat, figure.peer, figure.unit, figure.value / figure.peer);
}

void PrintMachine(const Figure& figure) {
  std::printf("figure overview.%s %.1f\n", figure.key, figure.value);
  std::printf("figure overview.%s %.1f\n", figure.peerKey, figure.peer);
}

int Run() {
  QTemporaryDir folder;
  BenchHost host(folder);
  const CalcEntries entries = Entries();
  std::vector<std::optional<std::int32_t>> prices;
  for (const TRecipe& recipe : host.recipes) prices.push_back(PriceOf(recipe));

  Figure rows{"rows, 1,000 recipes", "rows_us", 0, "1,000 reports", "reports_us", 0, "us"};
  rows.value = MedianOf([&] {
    const double start = NowUs();
    const auto computed = ComputeOverviewRows(
        host.recipes, entries, [&prices](std::size_t index) { return prices[index]; });
    const double took = NowUs() - start;
    return computed.size() == host.recipes.size() ? took : -1;
  });
  rows.peer = MedianOf([&] {
    NullSink sink;
    CalcEntries one = entries;
    const double start = NowUs();
    for (std::size_t k = 0; k < host.recipes.size(); ++k) {
      one.ProductPrice = *prices[k];
      BuildReport(host.recipes[k], one, ',', sink);
    }
    return NowUs() - start;
  });

  Figure budgetRows{
      "rows and a sum's plans", "budget_rows_us", 0, "rows alone", "rows_alone_us", 0, "us"};
  // The item as the window picks it, the catalogue scanned for each recipe's grade.
  const auto firstItem = [&](const TRecipe& recipe) {
    const std::vector<const TItem*> items = GradeItemsOf(host.items, recipe.Grade);
    return FirstPlanItem(recipe, items, host.recipes, entries, kNoChoice).Item;
  };
  const OverviewBudgetBasis budget{kBudget, firstItem};
  const auto computeRows = [&](bool withBudget) {
    const double start = NowUs();
    auto computed = ComputeOverviewRows(host.recipes, entries,
                                        [&prices](std::size_t index) { return prices[index]; });
    if (withBudget) AddBudgetFigures(computed, host.recipes, entries, budget, {}, ',');
    const double took = NowUs() - start;
    return computed.size() == host.recipes.size() ? took : -1;
  };
  budgetRows.value = MedianOf([&] { return computeRows(true); });
  budgetRows.peer = MedianOf([&] { return computeRows(false); });

  QWidget parent;
  MarketFeeSetting fee(&parent);
  // The same texts in a plain model, shown and sorted by Qt's own table.
  auto overview = std::make_unique<TOverview>(host.Basis(fee), &parent);
  const auto table = [&] { return overview->findChild<QTableView*>(QStringLiteral("o_table")); };
  QAbstractItemModel* shown = table()->model();
  QStandardItemModel plain(kRecipes, shown->columnCount());
  for (int row = 0; row < kRecipes; ++row) {
    for (int column = 0; column < shown->columnCount(); ++column) {
      plain.setItem(row, column, new QStandardItem(shown->index(row, column).data().toString()));
    }
  }
  QSortFilterProxyModel plainSort;
  plainSort.setSourceModel(&plain);

  Figure window{"overview shown and idle", "window_ms", 0,   "plain table of its texts shown",
                "plain_window_ms",         0,           "ms"};
  window.value = MedianOf([&] {
                   overview.reset();
                   return ShownAndIdleUs([&] {
                     overview = std::make_unique<TOverview>(host.Basis(fee), &parent);
                     return overview.get();
                   });
                 }) /
                 1000;
  std::unique_ptr<QTableView> plainWindow;
  window.peer = MedianOf([&] {
                  plainWindow.reset();
                  return ShownAndIdleUs([&] {
                    plainWindow = std::make_unique<QTableView>();
                    plainWindow->setModel(&plainSort);
                    plainWindow->setSortingEnabled(true);
                    plainWindow->resize(overview->size());
                    return plainWindow.get();
                  });
                }) /
                1000;

  // A sum typed into the shown overview: its plans, its columns and the rows ranked by them,
  // until the window waits for input again; beside the whole window built and shown.
  Figure budgetWindow{"a sum typed, its columns and idle",
                      "budget_window_ms",
                      0,
                      "overview shown and idle",
                      "window_again_ms",
                      window.value,
                      "ms"};
  budgetWindow.value = MedianOf([&] {
                         overview.reset();
                         ShownAndIdleUs([&] {
                           overview = std::make_unique<TOverview>(host.Basis(fee), &parent);
                           return overview.get();
                         });
                         overview->show();
                         auto* field = overview->findChild<QLineEdit*>(QStringLiteral("o_budget"));
                         return ShownAndIdleUs([&] {
                           field->setText(QString::number(kBudget));
                           emit field->textEdited(field->text());
                           return overview.get();
                         });
                       }) /
                       1000;
  overview->findChild<QLineEdit*>(QStringLiteral("o_budget"))->clear();
  emit overview->findChild<QLineEdit*>(QStringLiteral("o_budget"))->textEdited(QString());

  QTableView& plainView = *plainWindow;
  Figure sort{"re-sort, 1,000 rows", "resort_ms", 0,   "plain sorted table",
              "plain_resort_ms",     0,           "ms"};
  int turn = 0;
  const auto resort = [&](QTableView& view) {
    const int column =
        (turn++ % 2 == 0) ? OverviewModel::BatchProfitColumn : OverviewModel::UnitProfitColumn;
    const double start = NowUs();
    view.sortByColumn(column, Qt::DescendingOrder);
    return (NowUs() - start) / 1000;
  };
  overview->show();
  sort.value = MedianOf([&] { return resort(*table()); });
  sort.peer = MedianOf([&] { return resort(plainView); });

  std::printf("Recipe overview, %d recipes, median of %d runs\n", kRecipes, kRuns);
  for (const Figure& figure : {rows, budgetRows, window, budgetWindow, sort}) Print(figure);
  for (const Figure& figure : {rows, budgetRows, window, budgetWindow, sort}) PrintMachine(figure);
  return 0;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  // The overview's preferences go to a scratch folder, never to the user's own settings.
  QTemporaryDir settings;
  // Must precede Run, because setPath affects only QSettings objects created after it. The folder
  // outlives every window, as Run destroys them before it returns.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  return tessaly::Run();
}
