/*
 * Writes the pack section of the report from the batch figures, so those must be computed before
 * it runs. After the pack size line, ComputePackFigures gives the number of whole packs, which
 * decides between the shortage line and the count, materials, single-pack and total lines. No fee
 * is passed on, so the sums are those of a sale without one.
 */
#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/report_amounts.h"
#include "calc/report_lines.h"
#include "calc/report_sections.h"

namespace tessaly {
namespace {

// Both amounts are for whole packs: 2 packs of 300 with 5 ropes each give 600 units and 10 ropes.
// Units that fill no pack are not counted.
std::string PackMaterialsLine(const PackSettings& pack, const PackFigures& packs,
                              const ReportTitles& titles) {
  return "Для упаковки понадобится "_cp1251 + IntToStr(packs.PackCount * pack.PackSize) + " " +
         titles.ProductTitle + " и "_cp1251 + IntToStr(packs.PackCount * pack.RopesPerPack) + " " +
         titles.RopeTitle + ".";
}

// The ropes enter price and cost alike, so a pack's profit is that of its units alone.
void AppendOnePackLines(const PackFigures& packs, char decimalSeparator, ReportSink& sink) {
  // Widened before the subtraction below, so that the profit is formed in extended precision and
  // rounded once, when it is written.
  const Extended price = static_cast<Extended>(packs.PackPrice);
  sink.AddResultLine("Цена 1 упаковки: "_cp1251 + ThousandsFigure(price, decimalSeparator));
  sink.AddResultLine("Себестоимость 1 упаковки: "_cp1251 +
                     ThousandsFigure(packs.PackCost, decimalSeparator));
  sink.AddResultLine("Прибыль с 1 упаковки: "_cp1251 +
                     ThousandsFigure(price - packs.PackCost, decimalSeparator));
}

}  // namespace

void AppendPackSection(const PackSettings& pack, const BatchInputs& inputs,
                       const BatchFigures& batch, const ReportTitles& titles, char decimalSeparator,
                       ReportSink& sink) {
  // The empty line parts this section from whatever the sink already holds.
  sink.AddResultLine("");
  sink.AddResultLine("Выбрана упаковка в пакеты по "_cp1251 + IntToStr(pack.PackSize) +
                     " штук."_cp1251);
  const PackFigures packs = ComputePackFigures(pack, inputs, batch);
  if (packs.PackCount < 1) {
    sink.AddResultLine("Недостаточное количество материалов для упаковки."_cp1251);
    return;
  }
  sink.AddResultLine("Всего получится "_cp1251 + IntToStr(packs.PackCount) + " пакетов."_cp1251);
  sink.AddResultLine(PackMaterialsLine(pack, packs, titles));
  sink.AddResultLine("");
  AppendOnePackLines(packs, decimalSeparator, sink);
  sink.AddResultLine("");
  // Totals are formed from the unrounded amounts of one pack, so they can differ slightly from the
  // printed single-pack figures multiplied by the count.
  const PackTotals totals = PackTotalsOf(packs);
  AppendTotalLines(totals.Price, totals.Cost, totals.Profit, decimalSeparator, sink);
}

}  // namespace tessaly
