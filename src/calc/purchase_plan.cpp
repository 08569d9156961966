/*
 * Turns a target, the stock held and the prices into a filled PurchasePlan, all in whole 64-bit
 * numbers until the market fee comes in. ComputePurchasePlan refuses bad entries first, then runs
 * a chain of steps that share one plan, each reading fields the earlier ones have set: crafts,
 * then materials, outlay, sale, value of the stock, and break-even prices. The order of the steps
 * is therefore part of the calculation. Integer products and sums that could grow too large go
 * through Times and Plus, which throw PlanOverflow.
 */
#include "calc/purchase_plan.h"

#include <algorithm>
#include <iterator>

#include "base/cp1251.h"
#include "base/failure.h"
#include "calc/break_even.h"
#include "calc/pack_figures.h"

namespace tessaly {
namespace {

// Every count and sum is exact: one that passes 64 bits ends the plan rather than wrap.
std::int64_t Times(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    throw PlanOverflow();
  }
  return product;
}

std::int64_t Plus(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    throw PlanOverflow();
  }
  return sum;
}

// Whole pieces of `size` that hold `amount`; both are at least 0, and `size` above 0.
std::int64_t CeilDivide(std::int64_t amount, std::int64_t size) {
  // Adding the remainder's piece after dividing avoids the sum amount + size - 1, which could
  // itself pass 64 bits. 450 in pieces of 200 gives 2 + 1 = 3; an amount of 0 gives 0.
  return amount / size + (amount % size != 0 ? 1 : 0);
}

PlanPurchase Purchase(std::int64_t count, std::int64_t price) {
  return {count, price, Times(count, price)};
}

// Runs before any arithmetic: the later steps take minima and differences of these values and rely
// on none being negative. Zeros pass, a target of 0 included.
void CheckEntries(const TRecipe& recipe, const PlanEntries& entries) {
  if (recipe.Grade.empty()) {
    throw Failure("У рецепта не указан грейд: не выбрать цены кристаллов и Rope of Magic."_cp1251);
  }
  const PlanStock& stock = entries.Stock;
  const PlanPrices& prices = entries.Prices;
  const std::int64_t values[] = {entries.Target.Count,
                                 stock.Crystals,
                                 stock.Ore,
                                 stock.Ropes,
                                 stock.Units,
                                 prices.Crystal,
                                 prices.Ore,
                                 prices.Rope,
                                 prices.Travel,
                                 prices.Product,
                                 entries.Item.CrystalsPerItem,
                                 entries.Item.Price};
  if (std::any_of(std::begin(values), std::end(values), [](std::int64_t v) { return v < 0; })) {
    throw Failure("Количества и цены плана не могут быть отрицательными."_cp1251);
  }
}

// A target of 2 packs of 300 is 600 units; with 150 held, 450 are to be made, and a recipe of 200
// per craft needs 3 crafts, makes 600 and leaves 150 beyond the target.
void PlanCrafts(const TRecipe& recipe, const PlanEntries& entries, const PackSettings& pack,
                PurchasePlan& plan) {
  plan.PackSize = pack.PackSize;
  plan.TargetUnits =
      pack.Chosen ? Times(entries.Target.Count, pack.PackSize) : entries.Target.Count;
  plan.UnitsFromStock = std::min(entries.Stock.Units, plan.TargetUnits);
  const std::int64_t toMake = plan.TargetUnits - plan.UnitsFromStock;
  // A recipe of no product reaches only a target that the units held cover.
  if (toMake > 0 && recipe.Product == 0) {
    throw Failure("Рецепт не дает продукта: цель недостижима."_cp1251);
  }
  // The test for 0 also keeps a recipe of no product away from the division when the units held
  // cover the target.
  plan.Crafts = toMake == 0 ? 0 : CeilDivide(toMake, recipe.Product);
  plan.UnitsMade = Times(plan.Crafts, recipe.Product);
  // Not negative, since the crafts were rounded up to cover what is to be made.
  plan.UnitsBeyondTarget = plan.UnitsMade - (plan.TargetUnits - plan.UnitsFromStock);
  plan.UnitsLeftInStock = entries.Stock.Units - plan.UnitsFromStock;
}

struct CrystalWays {
  PlanPurchase Bought;
  PlanPurchase Items;
  std::int64_t LeftOver = 0;
};

// Prices the same shortage both ways, whichever source is chosen, so that they can be compared.
// For 306 crystals at 100 the purchase costs 30 600; items of 100 crystals at 12 thousand need 4
// pieces, cost 48 000 and leave 94 crystals over.
CrystalWays BothWays(std::int64_t shortage, const PlanEntries& entries) {
  CrystalWays ways;
  ways.Bought = Purchase(shortage, entries.Prices.Crystal);
  // Without a usable item the Items part stays all zeros, and the division by its crystals is
  // never reached.
  if (!entries.Item.Usable()) return ways;
  const std::int64_t items = CeilDivide(shortage, entries.Item.CrystalsPerItem);
  ways.Items = Purchase(items, Times(entries.Item.Price, 1000));
  ways.LeftOver = Times(items, entries.Item.CrystalsPerItem) - shortage;
  return ways;
}

bool Crystallises(CrystalSource source, bool crystallisingCheaper) {
  return source == CrystalSource::Crystallise ||
         (source == CrystalSource::Cheaper && crystallisingCheaper);
}

void PlanCrystals(const TRecipe& recipe, const PlanEntries& entries, PurchasePlan& plan) {
  plan.CrystalsNeeded = Times(plan.Crafts, recipe.Crystals);
  plan.CrystalsFromStock = std::min(entries.Stock.Crystals, plan.CrystalsNeeded);
  const std::int64_t shortage = plan.CrystalsNeeded - plan.CrystalsFromStock;
  const bool usable = entries.Item.Usable();
  // Only a real shortage makes the item necessary: when the stock covers the crystals, a plan set
  // to crystallise goes through without one.
  if (entries.Source == CrystalSource::Crystallise && shortage > 0 && !usable) {
    throw Failure(
        "Для кристаллизации укажите предмет: сколько кристаллов он дает и его цену."_cp1251);
  }
  const CrystalWays ways = BothWays(shortage, entries);
  plan.BoughtCrystalPrice = entries.Prices.Crystal;
  if (usable) plan.CrystallisedCrystalPrice = CrystallisedCrystalPrice(entries.Item, 1);
  // Strictly less, so equal costs count as buying.
  plan.CrystallisingCheaper = usable && ways.Items.Cost < ways.Bought.Cost;
  plan.Saving = usable ? (ways.Items.Cost > ways.Bought.Cost ? ways.Items.Cost - ways.Bought.Cost
                                                             : ways.Bought.Cost - ways.Items.Cost)
                       : 0;
  // Requiring a usable item guarantees that CrystallisedCrystalPrice is set whenever Crystallising
  // is true; PlanBreakEven reads it on that condition alone.
  plan.Crystallising = usable && Crystallises(entries.Source, plan.CrystallisingCheaper);
  if (plan.Crystallising) {
    plan.Items = ways.Items;
    plan.CrystalsLeftOver = ways.LeftOver;
  } else {
    // Just one of Items and Crystals is filled and the other keeps its zeros, so PlanOutlay can
    // add both costs without counting the shortage twice.
    plan.Crystals = ways.Bought;
  }
}

void PlanOreAndRopes(const TRecipe& recipe, const PlanEntries& entries, const PackSettings& pack,
                     PurchasePlan& plan) {
  plan.OreNeeded = Times(plan.Crafts, OreCount(recipe));
  plan.OreFromStock = std::min(entries.Stock.Ore, plan.OreNeeded);
  plan.Ore = Purchase(plan.OreNeeded - plan.OreFromStock, entries.Prices.Ore);
  // Ropes follow the packs of the target, not the crafts, so packs filled wholly from units held
  // still need them.
  plan.RopesNeeded = Times(entries.Target.Count, pack.Chosen ? pack.RopesPerPack : 0);
  plan.RopesFromStock = std::min(entries.Stock.Ropes, plan.RopesNeeded);
  plan.Ropes = Purchase(plan.RopesNeeded - plan.RopesFromStock, entries.Prices.Rope);
}

// The target's units, or its packs with their ropes at the rope price as the packing values a
// pack: the sale of so many units at one price and the ropes' sum besides.
SaleAgainstOutlay SaleTerms(const PlanEntries& entries, const PackSettings& pack,
                            const PurchasePlan& plan) {
  SaleAgainstOutlay sale;
  sale.Units = plan.TargetUnits;
  if (pack.Chosen) {
    // Counts the ropes of all the packs, those from stock included, since the buyer pays for the
    // whole pack.
    sale.Fixed = Times(entries.Target.Count, Times(pack.RopesPerPack, entries.Prices.Rope));
  }
  sale.Outlay = plan.Outlay;
  return sale;
}

void PlanOutlay(const PlanEntries& entries, PurchasePlan& plan) {
  // Needs the four purchases settled. Counts are tested rather than costs, so something bought at
  // a price of 0 still makes a trip and pays the travel.
  plan.NothingToBuy = plan.Crystals.Count == 0 && plan.Items.Count == 0 && plan.Ore.Count == 0 &&
                      plan.Ropes.Count == 0;
  plan.Travel = plan.NothingToBuy ? 0 : entries.Prices.Travel;
  plan.Outlay =
      Plus(Plus(Plus(Plus(plan.Crystals.Cost, plan.Items.Cost), plan.Ore.Cost), plan.Ropes.Cost),
           plan.Travel);
}

void PlanSale(const PlanEntries& entries, const SaleAgainstOutlay& sale, PurchasePlan& plan) {
  // The gross is summed in checked integers; only the fee and what follows from it are in
  // Extended.
  const std::int64_t gross = Plus(Times(sale.Units, entries.Prices.Product), sale.Fixed);
  plan.SaleFee = entries.Fee.On(static_cast<Extended>(gross));
  plan.SaleValue = static_cast<Extended>(gross) - plan.SaleFee;
  plan.Profit = plan.SaleValue - static_cast<Extended>(plan.Outlay);
}

// The materials held that go into the target, at the market's prices, the crystals at the price
// of buying them.
std::int64_t StockMaterialsValue(const PlanEntries& entries, const PurchasePlan& plan) {
  const PlanPrices& prices = entries.Prices;
  return Plus(
      Plus(Times(plan.CrystalsFromStock, prices.Crystal), Times(plan.OreFromStock, prices.Ore)),
      Times(plan.RopesFromStock, prices.Rope));
}

void PlanStockValue(const PlanEntries& entries, std::int64_t materials, PurchasePlan& plan) {
  // Units held are valued after the fee, as their sale would bring, while the materials enter at
  // their full price. The units taken from stock count here, not all those held.
  const Extended units =
      entries.Fee.Net(static_cast<Extended>(Times(plan.UnitsFromStock, entries.Prices.Product)));
  plan.StockValue = static_cast<Extended>(materials) + units;
  plan.ProfitWithStock = plan.Profit - plan.StockValue;
}

// The units held are valued at the very price sought, so they sell themselves at any price: the
// whole target pays for itself when the units made, the ropes' sum and the value of the
// materials held cover the outlay.
SaleAgainstOutlay WithStock(SaleAgainstOutlay sale, const PurchasePlan& plan,
                            std::int64_t materials) {
  // With 600 units in the target and 150 of them held, the other 450 must cover the outlay and the
  // materials. The 150 drop out because their sale and their value are the same amount at whatever
  // price is tried.
  sale.Units -= plan.UnitsFromStock;
  sale.Outlay = Plus(sale.Outlay, materials);
  return sale;
}

void PlanBreakEven(const TRecipe& recipe, const PlanEntries& entries, const SaleAgainstOutlay& sale,
                   std::int64_t materials, PurchasePlan& plan) {
  plan.BreakEvenPrice = LowestCoveringPrice(sale, entries.Fee);
  // With no stock value the second price stays none, as it would only repeat the first.
  if (plan.StockValue != 0) {
    const SaleAgainstOutlay whole = WithStock(sale, plan, materials);
    plan.StockBreakEvenPrice = LowestCoveringPrice(whole, entries.Fee);
    plan.StockBreakEvenNeedsUnits = whole.Units == 0;
  }
  // A unit is costed with crystals at the price of the way this plan takes, even when the other
  // way is cheaper.
  const std::int64_t crystal =
      plan.Crystallising ? *plan.CrystallisedCrystalPrice : plan.BoughtCrystalPrice;
  const std::optional<UnitCostRatio> cost =
      CheckedUnitCostRatioOf(recipe, crystal, entries.Prices.Ore);
  // When the checked ratio gives no result, the price for one unit is left as none instead of
  // ending the plan.
  if (cost) {
    plan.UnitBreakEvenPrice =
        LowestCoveringPrice({cost->Product, 0, cost->MaterialCost}, entries.Fee);
  }
}

}  // namespace

// Being a Failure, it reaches handlers of Failure with a message ready to show.
PlanOverflow::PlanOverflow() : Failure("Числа плана слишком велики для расчета."_cp1251) {}

PurchasePlan ComputePurchasePlan(const TRecipe& recipe, const PlanEntries& entries) {
  CheckEntries(recipe, entries);
  const PackSettings pack = PackSettingsFor(recipe, entries.Target.Pack);
  PurchasePlan plan;
  PlanCrafts(recipe, entries, pack, plan);
  PlanCrystals(recipe, entries, plan);
  PlanOreAndRopes(recipe, entries, pack, plan);
  PlanOutlay(entries, plan);
  // SaleTerms copies the outlay, so it has to come after PlanOutlay; the same terms then serve
  // both the sale and the break-even price.
  const SaleAgainstOutlay sale = SaleTerms(entries, pack, plan);
  PlanSale(entries, sale, plan);
  const std::int64_t materials = StockMaterialsValue(entries, plan);
  // Subtracts from the profit that PlanSale has set, and sets the StockValue that PlanBreakEven
  // tests.
  PlanStockValue(entries, materials, plan);
  PlanBreakEven(recipe, entries, sale, materials, plan);
  return plan;
}

}  // namespace tessaly
