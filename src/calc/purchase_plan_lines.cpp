/*
 * Turns a computed purchase plan into the lines the player reads. PurchasePlanLines builds the
 * titles from the recipe, then passes one growing vector through the helpers in reading order:
 * target, stock, crafts, purchases, money and crystal prices. Each helper appends at the end, so
 * the call order is the order on screen. The figures are taken from the plan as they stand, while
 * the pack count, the item's name and the fee come from the entries, so both must belong to the
 * same computation.
 */
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/purchase_plan.h"
#include "calc/report_lines.h"
#include "calc/report_titles.h"

namespace tessaly {
namespace {

// The ore's title is kept beside the report's titles because ReportTitles has none.
// PurchasePlanLines fills the fields by position, so their order matters.
struct PlanTitles {
  ReportTitles report;
  std::string ore;
};

// "Купить: 306 Crystal: D Grade по 100а. = 30,6к."
std::string PurchaseLine(const std::string& verb, const PlanPurchase& purchase,
                         const std::string& title, const std::string& price, char separator) {
  // The price comes in as finished text because the unit differs by caller: crystals, ore and
  // ropes show it in а., items in thousands. The cost is in а. and is divided by 1000 on the way
  // out: 306 crystals at 100 cost 30600 and show as 30,6.
  return verb + ": " + IntToStr(purchase.Count) + " " + title + " по "_cp1251 + price + " = " +
         ThousandsFigure(static_cast<Extended>(purchase.Cost), separator);
}

std::string UnitPrice(std::int64_t price, char separator) {
  return UnitsFigure(static_cast<Extended>(price), separator);
}

std::string TargetLine(const PurchasePlan& plan, const PlanEntries& entries,
                       const PlanTitles& titles) {
  std::string line = "Цель: "_cp1251;
  // PackSize 0 marks a target in units, which leaves the pack wording out. With packs, the
  // player's own count comes first and its product after it: 2 packs of 300 lead up to 600 units.
  if (plan.PackSize != 0) {
    line += IntToStr(entries.Target.Count) + " пакетов по "_cp1251 + IntToStr(plan.PackSize) +
            " шт. = "_cp1251;
  }
  return line + IntToStr(plan.TargetUnits) + " " + titles.report.ProductTitle;
}

// What the stock gives, the things named together on one line; none when it gives nothing.
void AppendStockLine(const PurchasePlan& plan, const PlanTitles& titles,
                     std::vector<std::string>& lines) {
  std::string taken;
  // The comma depends on what has already been written, not on the position in the list. With no
  // units but 40 crystals and 10 ore taken, the text starts at the crystals and has one comma.
  const auto add = [&](std::int64_t count, const std::string& title) {
    if (count == 0) return;
    taken += (taken.empty() ? "" : ", ") + IntToStr(count) + " " + title;
  };
  add(plan.UnitsFromStock, titles.report.ProductTitle);
  add(plan.CrystalsFromStock, titles.report.CrystalTitle);
  add(plan.OreFromStock, titles.ore);
  add(plan.RopesFromStock, titles.report.RopeTitle);
  if (!taken.empty()) lines.push_back("Из запаса: "_cp1251 + taken);
}

// The craft count is written even when it is 0, as when the stock alone covers the target. The
// materials sentence then drops out, since it would name zero amounts.
void AppendCraftLines(const PurchasePlan& plan, const PlanTitles& titles,
                      std::vector<std::string>& lines) {
  std::string crafts = "Крафтов: "_cp1251 + IntToStr(plan.Crafts) + ", получится "_cp1251 +
                       IntToStr(plan.UnitsMade) + " шт."_cp1251;
  if (plan.UnitsBeyondTarget > 0) {
    crafts += ", сверх цели "_cp1251 + IntToStr(plan.UnitsBeyondTarget) + " шт."_cp1251;
  }
  lines.push_back(crafts);
  if (plan.Crafts > 0) {
    lines.push_back("Для крафта понадобится "_cp1251 + IntToStr(plan.CrystalsNeeded) + " " +
                    titles.report.CrystalTitle + " и "_cp1251 + IntToStr(plan.OreNeeded) + " " +
                    titles.ore + ".");
  }
  // Tested apart from the crafts: packing units already held takes ropes though nothing is
  // crafted.
  if (plan.RopesNeeded > 0) {
    lines.push_back("Для упаковки понадобится "_cp1251 + IntToStr(plan.RopesNeeded) + " " +
                    titles.report.RopeTitle + ".");
  }
}

void AppendPurchaseLines(const PurchasePlan& plan, const PlanEntries& entries,
                         const PlanTitles& titles, char separator,
                         std::vector<std::string>& lines) {
  const std::string buy = "Купить"_cp1251;
  // The vector already holds the target and craft lines, so being empty cannot tell whether a
  // purchase was written; comparing the size with this one can.
  const std::size_t before = lines.size();
  if (plan.Crystals.Count > 0) {
    lines.push_back(PurchaseLine(buy, plan.Crystals, titles.report.CrystalTitle,
                                 UnitPrice(plan.Crystals.Price, separator), separator));
  }
  if (plan.Items.Count > 0) {
    // An item may have no name; a general word for items then keeps the line readable.
    const std::string item = entries.Item.Name.empty() ? "предметов"_cp1251 : entries.Item.Name;
    // The price must come from plan.Items, which is in а., and not from entries.Item, which is in
    // thousands. An item entered as 5 has 5000 here and shows as 5; passing the 5 would divide it
    // by 1000 a second time and show 0,005.
    std::string line = PurchaseLine("Кристаллизовать"_cp1251, plan.Items, item,
                                    ThousandsFigure(plan.Items.Price, separator), separator);
    if (plan.CrystalsLeftOver > 0) {
      line += ", останется "_cp1251 + IntToStr(plan.CrystalsLeftOver) + " " +
              titles.report.CrystalTitle;
    }
    lines.push_back(line);
  }
  if (plan.Ore.Count > 0) {
    lines.push_back(
        PurchaseLine(buy, plan.Ore, titles.ore, UnitPrice(plan.Ore.Price, separator), separator));
  }
  if (plan.Ropes.Count > 0) {
    lines.push_back(PurchaseLine(buy, plan.Ropes, titles.report.RopeTitle,
                                 UnitPrice(plan.Ropes.Price, separator), separator));
  }
  // Reached with the size unchanged when all four counts are 0, so this part of the plan is never
  // left blank.
  if (lines.size() == before) lines.push_back("Покупать ничего не нужно."_cp1251);
}

void AppendMoneyLines(const PurchasePlan& plan, const PlanEntries& entries, char separator,
                      std::vector<std::string>& lines) {
  lines.push_back("Дорога: "_cp1251 + ThousandsFigure(plan.Travel, separator));
  lines.push_back("Всего затрат: "_cp1251 + ThousandsFigure(plan.Outlay, separator));
  // A zero fee gets the short line, with no percentage and no fee amount.
  if (entries.Fee.IsZero()) {
    lines.push_back("Продажа: "_cp1251 + ThousandsFigure(plan.SaleValue, separator));
  } else {
    // SaleValue already has the fee taken off; the amount in brackets only explains it and must
    // not be subtracted again. A sale of 100000 with a fee of 1000 shows 99 and, in brackets, 1.
    lines.push_back("Продажа после комиссии "_cp1251 + MarketFeeText(entries.Fee, separator) +
                    "%: " + ThousandsFigure(plan.SaleValue, separator) + " (комиссия "_cp1251 +
                    ThousandsFigure(plan.SaleFee, separator) + ")");
  }
  lines.push_back("Прибыль: "_cp1251 + ThousandsFigure(plan.Profit, separator));
  // This is the price of one unit, so it is written in а. while the sums above it are in
  // thousands.
  lines.push_back("Безубыточная цена: "_cp1251 + UnitPrice(plan.BreakEvenPrice, separator));
}

void AppendCrystalSourceLines(const PurchasePlan& plan, char separator,
                              std::vector<std::string>& lines) {
  std::string prices = "Кристалл: купить "_cp1251 + UnitPrice(plan.BoughtCrystalPrice, separator);
  // Without an item there is no second price, so the line ends after the buying price and no
  // comparison follows. Past this return the optional holds a value and may be dereferenced.
  if (!plan.CrystallisedCrystalPrice) {
    lines.push_back(prices);
    return;
  }
  lines.push_back(prices + ", кристаллизовать "_cp1251 +
                  UnitPrice(*plan.CrystallisedCrystalPrice, separator));
  if (plan.CrystalsNeeded == plan.CrystalsFromStock) return;  // none short: nothing to compare
  // Equal cost has to be caught here: the choice below knows two outcomes and would name buying as
  // cheaper with a saving of 0.
  if (plan.Saving == 0) {
    lines.push_back("Купить и кристаллизовать обойдется одинаково."_cp1251);
    return;
  }
  // The wording follows CrystallisingCheaper and not Crystallising, so it can name a way the plan
  // does not take when the player has fixed the source. The saving covers all the crystals short,
  // not one.
  lines.push_back(
      (plan.CrystallisingCheaper ? "Дешевле кристаллизовать"_cp1251 : "Дешевле купить"_cp1251) +
      ": экономия "_cp1251 + ThousandsFigure(plan.Saving, separator));
}

}  // namespace

std::vector<std::string> PurchasePlanLines(const TRecipe& recipe, const PlanEntries& entries,
                                           const PurchasePlan& plan, char decimalSeparator) {
  const PlanTitles titles{TitlesFor(recipe), OreTitle(recipe)};
  std::vector<std::string> lines;
  lines.push_back(TargetLine(plan, entries, titles));
  AppendStockLine(plan, titles, lines);
  AppendCraftLines(plan, titles, lines);
  AppendPurchaseLines(plan, entries, titles, decimalSeparator, lines);
  AppendMoneyLines(plan, entries, decimalSeparator, lines);
  AppendCrystalSourceLines(plan, decimalSeparator, lines);
  return lines;
}

}  // namespace tessaly
