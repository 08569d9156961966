/*
 * Writes a finished purchase plan as Russian text lines, and its outlay and profit as one
 * sentence. PurchasePlanLines looks up the titles once, then hands one growing list of lines to a
 * series of helpers, so the order of the calls is the order on the page: target, stock, crafts,
 * purchases, money, crystal prices. The helpers work out no amounts; they choose which of the
 * plan's figures to show and leave out lines that would say nothing.
 */
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/plan_numbers.h"
#include "calc/purchase_plan.h"
#include "calc/report_lines.h"
#include "calc/report_titles.h"
#include "calc/russian_plural.h"

namespace tessaly {
namespace {

// Titles looked up once per plan and shared by the helpers, so that a material carries the same
// name on each line.
struct PlanTitles {
  ReportTitles report;
  std::string ore;
};

std::string Count(std::int64_t count) {
  return PlanCount(count);
}

std::string Thousands(Extended amount, char separator) {
  return PlanThousands(amount, separator);
}

// "Купить: 306 Crystal: D Grade по 100а. = 30,6к."
std::string PurchaseLine(const std::string& verb, const PlanPurchase& purchase,
                         const std::string& title, const std::string& price, char separator) {
  // The price arrives as finished text because its unit differs: crystals, ore and ropes are
  // priced in а., items in thousands. The sum is in thousands either way.
  return verb + ": " + Count(purchase.Count) + " " + title + " по "_cp1251 + price + " = " +
         Thousands(static_cast<Extended>(purchase.Cost), separator);
}

std::string TargetLine(const PurchasePlan& plan, const PlanEntries& entries,
                       const PlanTitles& titles) {
  std::string line = "Цель: "_cp1251;
  // A pack size of 0 marks a target in units, which needs only the final figure. For 2 packs of
  // 300 the line first spells out the packs and then gives 600 units.
  if (plan.PackSize != 0) {
    line += Count(entries.Target.Count) + " " + PluralCp1251(entries.Target.Count, kPacksNoun) +
            " по "_cp1251 + Count(plan.PackSize) + " шт. = "_cp1251;
  }
  return line + Count(plan.TargetUnits) + " " + titles.report.ProductTitle;
}

// What the stock gives, the things named together on one line; none when it gives nothing.
void AppendStockLine(const PurchasePlan& plan, const PlanTitles& titles,
                     std::vector<std::string>& lines) {
  std::string taken;
  // Skips what the stock does not give and puts a comma only before a later entry, so the text
  // stays empty when nothing is taken and no line is added.
  const auto add = [&](std::int64_t count, const std::string& title) {
    if (count == 0) return;
    taken += (taken.empty() ? "" : ", ") + Count(count) + " " + title;
  };
  add(plan.UnitsFromStock, titles.report.ProductTitle);
  add(plan.CrystalsFromStock, titles.report.CrystalTitle);
  add(plan.OreFromStock, titles.ore);
  add(plan.RopesFromStock, titles.report.RopeTitle);
  if (!taken.empty()) lines.push_back("Из запаса: "_cp1251 + taken);
}

void AppendCraftLines(const PurchasePlan& plan, const PlanTitles& titles,
                      std::vector<std::string>& lines) {
  // Written even for 0 crafts, which tells the player that the stock covers the whole target.
  std::string crafts = "Крафтов: "_cp1251 + Count(plan.Crafts) + ", получится "_cp1251 +
                       Count(plan.UnitsMade) + " шт."_cp1251;
  if (plan.UnitsBeyondTarget > 0) {
    crafts += ", сверх цели "_cp1251 + Count(plan.UnitsBeyondTarget) + " шт."_cp1251;
  }
  lines.push_back(crafts);
  if (plan.UnitsLeftInStock > 0) {
    lines.push_back("В запасе останется: "_cp1251 + Count(plan.UnitsLeftInStock) + " " +
                    titles.report.ProductTitle);
  }
  // Apart from the rope line below, because packs filled from units held need ropes but no
  // crystals or ore.
  if (plan.Crafts > 0) {
    lines.push_back("Для крафта понадобится "_cp1251 + Count(plan.CrystalsNeeded) + " " +
                    titles.report.CrystalTitle + " и "_cp1251 + Count(plan.OreNeeded) + " " +
                    titles.ore + ".");
  }
  if (plan.RopesNeeded > 0) {
    lines.push_back("Для упаковки понадобится "_cp1251 + Count(plan.RopesNeeded) + " " +
                    titles.report.RopeTitle + ".");
  }
}

void AppendPurchaseLines(const PurchasePlan& plan, const PlanEntries& entries,
                         const PlanTitles& titles, char separator,
                         std::vector<std::string>& lines) {
  const std::string buy = "Купить"_cp1251;
  // At most one of the crystal and item lines appears, since the plan fills only one of the two
  // purchases.
  if (plan.Crystals.Count > 0) {
    lines.push_back(PurchaseLine(buy, plan.Crystals, titles.report.CrystalTitle,
                                 PlanUnitPrice(plan.Crystals.Price), separator));
  }
  if (plan.Items.Count > 0) {
    // An item without a name is called by the common noun in the form its count requires; a name
    // given is used unchanged, whatever the count.
    const std::string item =
        entries.Item.Name.empty() ? PluralCp1251(plan.Items.Count, kItemsNoun) : entries.Item.Name;
    // The item's price is held in а., already multiplied by 1000, so writing it in thousands gives
    // back the figure the player entered: 12 000 becomes 12.
    std::string line = PurchaseLine("Кристаллизовать"_cp1251, plan.Items, item,
                                    Thousands(plan.Items.Price, separator), separator);
    if (plan.CrystalsLeftOver > 0) {
      line +=
          ", останется "_cp1251 + Count(plan.CrystalsLeftOver) + " " + titles.report.CrystalTitle;
    }
    lines.push_back(line);
  }
  if (plan.Ore.Count > 0) {
    lines.push_back(
        PurchaseLine(buy, plan.Ore, titles.ore, PlanUnitPrice(plan.Ore.Price), separator));
  }
  if (plan.Ropes.Count > 0) {
    lines.push_back(PurchaseLine(buy, plan.Ropes, titles.report.RopeTitle,
                                 PlanUnitPrice(plan.Ropes.Price), separator));
  }
  // True only when all four counts above are 0, so it stands in place of the purchase lines and
  // never beside them.
  if (plan.NothingToBuy) lines.push_back("Покупать ничего не нужно."_cp1251);
}

// Shared by the full plan and the summary, so that both word the outlay alike.
std::string OutlayLine(const PurchasePlan& plan, char separator) {
  return "Всего затрат: "_cp1251 + Thousands(plan.Outlay, separator);
}

// None here means that the price passed 64 bits. The case of no units to carry the price has its
// own text and is handled by the caller.
std::string BreakEvenFigure(const std::optional<std::int64_t>& price) {
  return price ? PlanUnitPrice(*price) : "слишком велика для расчета."_cp1251;
}

void AppendMoneyLines(const PurchasePlan& plan, const PlanEntries& entries, char separator,
                      std::vector<std::string>& lines) {
  // A trip with a travel price of 0 still gets its line; only a plan that buys nothing omits it.
  if (!plan.NothingToBuy) lines.push_back("Дорога: "_cp1251 + Thousands(plan.Travel, separator));
  lines.push_back(OutlayLine(plan, separator));
  if (entries.Fee.IsZero()) {
    lines.push_back("Продажа: "_cp1251 + Thousands(plan.SaleValue, separator));
  } else {
    lines.push_back("Продажа после комиссии "_cp1251 +
                    MarketFeePercentText(entries.Fee, separator) + ": " +
                    Thousands(plan.SaleValue, separator) + " (комиссия "_cp1251 +
                    Thousands(plan.SaleFee, separator) + ")");
  }
  lines.push_back("Прибыль от закупки: "_cp1251 + Thousands(plan.Profit, separator));
  // The test is on the value, not the count: stock taken at prices of 0 adds no line here and
  // leaves the single break-even line below.
  if (plan.StockValue != 0) {
    lines.push_back(
        "Прибыль с учётом запаса: "_cp1251 + Thousands(plan.ProfitWithStock, separator) +
        " (запас по рыночной цене "_cp1251 + Thousands(plan.StockValue, separator) + ")");
  }
  if (plan.StockValue == 0) {
    lines.push_back("Безубыточная цена: "_cp1251 + BreakEvenFigure(plan.BreakEvenPrice));
  } else {
    // Each named for the profit line it keeps from going negative.
    lines.push_back("Безубыточная цена закупки: "_cp1251 + BreakEvenFigure(plan.BreakEvenPrice));
    // The flag alone does not decide: a price that was found is written even when the whole target
    // comes from stock. Without a price, the flag tells "no unit to carry it" from "too large".
    lines.push_back("Безубыточная цена с учётом запаса: "_cp1251 +
                    (plan.StockBreakEvenNeedsUnits && !plan.StockBreakEvenPrice
                         ? "не найти: вся цель из запаса, ее цена не окупает остальное."_cp1251
                         : BreakEvenFigure(plan.StockBreakEvenPrice)));
  }
  lines.push_back("Безубыточная цена одной единицы (без дороги и Rope of Magic): "_cp1251 +
                  BreakEvenFigure(plan.UnitBreakEvenPrice));
}

void AppendCrystalSourceLines(const PurchasePlan& plan, char separator,
                              std::vector<std::string>& lines) {
  std::string prices = "Кристалл: купить "_cp1251 + PlanUnitPrice(plan.BoughtCrystalPrice);
  // With no usable item there is only one way, so the buying price stands alone and no comparison
  // follows.
  if (!plan.CrystallisedCrystalPrice) {
    lines.push_back(prices);
    return;
  }
  lines.push_back(prices + ", кристаллизовать "_cp1251 +
                  PlanUnitPrice(*plan.CrystallisedCrystalPrice));
  // Has to come before the test of the saving: with nothing short both ways cost 0, and the text
  // would claim that they cost the same.
  if (plan.CrystalsNeeded == plan.CrystalsFromStock) return;  // none short: nothing to compare
  // On a tie CrystallisingCheaper is false, so without this return the line below would call
  // buying cheaper with a saving of 0.
  if (plan.Saving == 0) {
    lines.push_back("Купить и кристаллизовать обойдется одинаково."_cp1251);
    return;
  }
  // Names the cheaper way even when the player has fixed the other one. With buying at 30 600 and
  // crystallising at 48 000, it says that buying is cheaper and saves 17 400.
  lines.push_back(
      (plan.CrystallisingCheaper ? "Дешевле кристаллизовать"_cp1251 : "Дешевле купить"_cp1251) +
      ": экономия "_cp1251 + Thousands(plan.Saving, separator));
}

}  // namespace

// The plan must be the one computed from these same recipe and entries: the count of packs, the
// item's name and the fee are read from the entries, the rest of the figures from the plan.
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

// Gives the profit on the purchase, not the one with the stock taken into account, so it agrees
// with the profit line that the full plan always has.
std::string PurchasePlanSummary(const PurchasePlan& plan, char decimalSeparator) {
  return OutlayLine(plan, decimalSeparator) + ", прибыль от закупки: "_cp1251 +
         Thousands(plan.Profit, decimalSeparator);
}

}  // namespace tessaly
