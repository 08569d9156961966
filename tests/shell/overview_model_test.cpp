// The overview's rows as a table model: the order, the grade filter, the failure and the missing
// price, without a window.
#include <gtest/gtest.h>
#include <QBrush>

#include "base/cp1251.h"
#include "calc/price_paste.h"
#include "data/product_prices.h"
#include "fake_controls.h"
#include "file_bytes.h"
#include "scratch_folder.h"
#include "shell/common/qt_text.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/overview_sort.h"

namespace tessaly::test {
namespace {

// Every recipe needs 10 of Soul Ore, so the unit cost varies only with the crystals and the
// product. For Dear it is (5 × 100 + 10 × 10) / 100 = 6.
TRecipe Recipe(const char* name, const char* grade, std::uint16_t crystals, std::uint16_t product) {
  TRecipe recipe;
  recipe.Name = name;
  recipe.Grade = grade;
  recipe.Material = RecipeMaterial::SoulOre;
  recipe.SoulOre = 10;
  recipe.Crystals = crystals;
  recipe.Product = product;
  return recipe;
}

// The prices the owner of the prices told as stored, in the order stored.
struct StoredKeys final : PriceFollower {
  // Keys pile up over all steps, undo and redo included, so a test that wants the keys of one step
  // has to compare them before the next.
  void PricesStored(const PriceStep& step) override {
    for (const PriceValue& price : step.Prices) keys.push_back(price.Key);
  }
  std::vector<std::string> keys;
};

// Reads the price from the settings and not from the model, which proves that an edit got through.
// A missing price reads as 0.
std::int32_t StoredPrice(Settings& settings, const TRecipe& recipe) {
  return settings.Prices().ElementOf(recipe).Price().value_or(0);
}

// Unit costs Cheap 2, Dear 6 and Loss 11 against prices 5, 8 and 5; Free has no price element;
// Broken makes no product.
constexpr const char* kPrices =
    "<config>\n  <recipe>0</recipe>\n</config>\n<prices>\n"
    "  <dear>\n    <c>8</c>\n  </dear>\n  <broken>\n    <d>5</d>\n  </broken>\n"
    "  <cheap>\n    <d>5</d>\n  </cheap>\n  <loss>\n    <c>5</c>\n  </loss>\n</prices>\n";

// The order of the members matters: settings is built before the reference to its prices, and on
// the way out sort goes before the model it shows, and the model before the settings.
class OverviewRows : public ::testing::Test {
 protected:
  OverviewRows() {
    entries.MaterialCount = 1000;
    entries.SoulOrePrice = 10;
    entries.CrystalPrices = {100, 100, 100, 100, 100};
    WriteBytes(dir.Path("config.xml"), Crlf(kPrices));
    settings.Load(dir.File("config.xml"), controls);
    model = std::make_unique<OverviewModel>(recipes, entries, prices, ',', nullptr);
    // Following starts only after the load, so the keys collected come from what a test does.
    settings.Follow(stored);
    sort.setSourceModel(model.get());
  }

  // The recipe names in the order shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (int row = 0; row < sort.rowCount(); ++row)
      names.push_back(sort.index(row, 0).data().toString().toStdString());
    return names;
  }

  // The tests use these positions as model rows and as recipes[n]: 0 Dear, 1 Free, 2 Broken, 3
  // Cheap, 4 Loss. A recipe put in between would shift them.
  std::vector<TRecipe> recipes = {Recipe("Dear", "c", 5, 100), Recipe("Free", "d", 1, 100),
                                  Recipe("Broken", "d", 1, 0), Recipe("Cheap", "d", 1, 100),
                                  Recipe("Loss", "c", 10, 100)};
  test::ScratchFolder dir;
  test::FakeControls controls;
  Settings settings;
  ProductPrices& prices = settings.Prices();
  StoredKeys stored;
  CalcEntries entries;
  std::unique_ptr<OverviewModel> model;
  OverviewSort sort{nullptr};
};

TEST_F(OverviewRows, RowsWithoutFiguresStayLastInEitherOrder) {
  // The unit profits are Cheap 5 - 2 = 3, Dear 8 - 6 = 2 and Loss 5 - 11 = -6. Free and Broken
  // have none, and stay below even when the rows are sorted by name.
  sort.sort(OverviewModel::UnitProfitColumn, Qt::DescendingOrder);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Cheap", "Dear", "Loss", "Free", "Broken"}));
  sort.sort(OverviewModel::UnitProfitColumn, Qt::AscendingOrder);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Loss", "Dear", "Cheap", "Free", "Broken"}));
  sort.sort(OverviewModel::RecipeColumn, Qt::AscendingOrder);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Cheap", "Dear", "Loss", "Broken", "Free"}));
}

TEST_F(OverviewRows, GradeFilterShowsOneGradeOrAll) {
  sort.sort(OverviewModel::UnitProfitColumn, Qt::DescendingOrder);
  sort.SetGradeFilter(QStringLiteral("c"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Dear", "Loss"}));
  sort.SetGradeFilter(QStringLiteral("s"));
  EXPECT_TRUE(Shown().empty());
  // An empty filter means every grade, whereas a grade that no recipe has leaves no rows.
  sort.SetGradeFilter(QString());
  EXPECT_EQ(Shown().size(), recipes.size());
}

TEST_F(OverviewRows, FailureAndMissingPriceReadAsSuch) {
  const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
    return model->index(row, column).data(role);
  };
  // The same row is computed apart from the model, so the cell is held against the calculation's
  // own message and not a copy of its text.
  const OverviewRow broken = ComputeOverviewRow(2, recipes[2], entries, 5);
  ASSERT_TRUE(broken.Failed());
  EXPECT_EQ(cell(2, OverviewModel::UnitCostColumn).toString(), ToQt(broken.FailureMessage));
  EXPECT_FALSE(cell(2, OverviewModel::UnitProfitColumn).isValid());
  EXPECT_TRUE(cell(2, 0, Qt::ForegroundRole).isValid());  // greyed

  EXPECT_EQ(cell(1, OverviewModel::UnitPriceColumn).toString(), ToQt("нет цены"_cp1251));
  // Only the price is missing here: the cost still shows, (100 + 100) / 100 = 2, and just the
  // profit that needs both stays empty.
  EXPECT_EQ(cell(1, OverviewModel::UnitCostColumn).toString(), QStringLiteral("2"));
  EXPECT_FALSE(cell(1, OverviewModel::UnitProfitColumn).isValid());
  EXPECT_TRUE(cell(1, OverviewModel::UnitPriceColumn, Qt::ToolTipRole)
                  .toString()
                  .contains(QStringLiteral("prices/free/d")));
  EXPECT_FALSE(model->flags(model->index(1, OverviewModel::UnitPriceColumn)) & Qt::ItemIsEditable);
  // setData must refuse by itself, as a caller need not ask flags first; the empty list of keys
  // shows that nothing was stored.
  EXPECT_FALSE(model->setData(model->index(1, OverviewModel::UnitPriceColumn), 9, Qt::EditRole));
  EXPECT_TRUE(stored.keys.empty());
}

TEST_F(OverviewRows, EditedPriceIsStoredInRangeAndReordersTheRows) {
  sort.sort(OverviewModel::UnitProfitColumn, Qt::DescendingOrder);
  // Under descending profit Loss is third, the last row that has figures.
  const QModelIndex loss = sort.index(2, OverviewModel::UnitPriceColumn);
  ASSERT_EQ(loss.siblingAtColumn(0).data().toString(), QStringLiteral("Loss"));
  // 2000000 is cut to the upper limit of 1000000. The profit becomes 1000000 - 11, which moves
  // Loss to the top, so the rows below are looked up anew.
  EXPECT_TRUE(sort.setData(loss, 2000000, Qt::EditRole));
  EXPECT_EQ(stored.keys, (std::vector<std::string>{"prices/loss/c"}));
  EXPECT_EQ(StoredPrice(settings, recipes[4]), 1000000);
  EXPECT_EQ(Shown().front(), "Loss");
  EXPECT_EQ(sort.index(0, OverviewModel::UnitPriceColumn).data().toString(),
            QStringLiteral("1000000"));
}

TEST_F(OverviewRows, APasteTakesWhatTheTableCanEditAsOneStepOfUndo) {
  const PasteTitles titles{"Recipe", "Grade", "Price"};
  // Cheap and the last Dear line are taken, the grade matching in either case. Free has no price
  // element, "9,5" is no whole number, and Dear exists in grade c but not B; the refusals come in
  // the order of the lines.
  const PasteOutcome outcome = model->TakePastedPrices(
      "Cheap\tD\t9\nFree\tD\t9\nLoss\tC\t9,5\nDear\tB\t9\nDear\tc\t12", titles);
  EXPECT_EQ(outcome.Taken, 2);
  ASSERT_EQ(outcome.Refused.size(), 3u);
  EXPECT_NE(outcome.Refused[0].find("prices/free/d"), std::string::npos);
  EXPECT_NE(outcome.Refused[1].find("1000000"), std::string::npos);
  EXPECT_NE(outcome.Refused[2].find("не найден"_cp1251), std::string::npos);
  EXPECT_EQ(stored.keys, (std::vector<std::string>{"prices/cheap/d", "prices/dear/c"}));
  EXPECT_EQ(StoredPrice(settings, recipes[3]), 9);
  // One call takes back both prices, Cheap from 9 to 5 and Dear from 12 to 8.
  model->Undo();
  EXPECT_EQ(StoredPrice(settings, recipes[3]), 5);
  EXPECT_EQ(StoredPrice(settings, recipes[0]), 8);
  // Puts the paste back, so that there is a step to undo after the refused paste below.
  model->Redo();
  EXPECT_EQ(StoredPrice(settings, recipes[0]), 12);
  // A paste of which nothing is taken stores nothing and leaves the step to undo as it was.
  EXPECT_EQ(model->TakePastedPrices("Free\tD\t1", titles).Taken, 0);
  model->Undo();
  EXPECT_EQ(StoredPrice(settings, recipes[0]), 8);
}

TEST_F(OverviewRows, AFeeRetitlesTheProfitsAndLeavesTheBreakEvenForEveryRow) {
  const auto title = [&](int column) {
    // A header title may run over two lines, so it is joined into one before it is compared.
    return OneLineTitle(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
  };
  EXPECT_EQ(title(OverviewModel::UnitProfitColumn), ToQt("Прибыль с 1, а."_cp1251));
  // 1000 hundredths are 10 %, which leaves the seller 0.9 of a price. The break-even is a whole
  // price rounded up: at 2 a sale of Free would bring 1.8, less than its cost of 2, and at 3 it
  // brings 2.7.
  model->SetFee(MarketFee::FromHundredths(1000));
  EXPECT_EQ(title(OverviewModel::UnitProfitColumn), ToQt("Прибыль с 1 после комиссии, а."_cp1251));
  // Free has no price, and a break-even price all the same: 2 / 0.9 is 2.22.
  EXPECT_EQ(model->index(1, OverviewModel::BreakEvenColumn).data().toString(), QStringLiteral("3"));
  // The break-even rests on the unit cost alone, which Broken lacks although it has a price of 5.
  EXPECT_FALSE(model->index(2, OverviewModel::BreakEvenColumn).data().isValid());  // Broken
}

}  // namespace
}  // namespace tessaly::test
