/*
 * Writes the batch section of the report into the sink as it goes and returns the figures behind
 * it, which the pack section takes as input. The recipe line comes first, then the figures are
 * computed, and the craft count decides between the shortage line and the full set of materials,
 * unit and total lines. Empty lines set the unit lines and the totals apart.
 */
#include "base/cp1251.h"
#include "base/int_text.h"
#include "calc/report_amounts.h"
#include "calc/report_lines.h"
#include "calc/report_sections.h"

namespace tessaly {
namespace {

std::string RecipeLine(const BatchInputs& inputs, const ReportTitles& titles) {
  return "Рецепт: "_cp1251 + IntToStr(inputs.Crystals) + " " + titles.CrystalTitle + " + " +
         IntToStr(inputs.OreCount) + " " + inputs.OreTitle + " = " + IntToStr(inputs.Product) +
         " " + titles.ProductTitle;
}

// Counts what the whole crafts use up, not what the player entered: 3 crafts of 102 crystals give
// 306, and any crystals beyond that go unmentioned.
std::string MaterialsLine(const BatchInputs& inputs, const BatchFigures& batch,
                          const ReportTitles& titles) {
  return "Для крафта понадобится "_cp1251 + IntToStr(batch.CraftCount * inputs.Crystals) + " " +
         titles.CrystalTitle + " и "_cp1251 + IntToStr(batch.CraftCount * inputs.OreCount) + " " +
         inputs.OreTitle + ".";
}

void AppendUnitLines(const BatchInputs& inputs, const BatchFigures& batch,
                     const ReportTitles& titles, char decimalSeparator, ReportSink& sink) {
  const std::string& product = titles.ProductTitle;
  // The price is a whole number and is printed as it is; cost and profit can have fractions and go
  // through UnitsFigure for rounding and the chosen separator.
  sink.AddResultLine("Цена 1 "_cp1251 + product + ": " + IntToStr(inputs.ProductPrice) +
                     "а."_cp1251);
  sink.AddResultLine("Себестоимость 1 "_cp1251 + product + ": " +
                     UnitsFigure(batch.UnitCost, decimalSeparator));
  sink.AddResultLine("Прибыль с 1 "_cp1251 + product + ": " +
                     UnitsFigure(UnitProfit(inputs, batch), decimalSeparator));
}

}  // namespace

BatchFigures AppendBatchSection(const BatchInputs& inputs, const ReportTitles& titles,
                                char decimalSeparator, ReportSink& sink) {
  sink.AddResultLine(RecipeLine(inputs, titles));
  const BatchFigures batch = ComputeBatchFigures(inputs);
  // With no craft there is nothing to price, so the money lines are skipped. The figures are still
  // returned, and a caller can recognise this case by CraftCount being 0.
  if (batch.CraftCount == 0) {
    sink.AddResultLine("Недостаточное количество материалов для крафта."_cp1251);
    return batch;
  }
  sink.AddResultLine(MaterialsLine(inputs, batch, titles));
  sink.AddResultLine("Количество "_cp1251 + titles.ProductTitle +
                     " которое можно получить: "_cp1251 + IntToStr(batch.Quantity));
  sink.AddResultLine("");
  AppendUnitLines(inputs, batch, titles, decimalSeparator, sink);
  sink.AddResultLine("");
  AppendTotalLines(batch.BatchPrice, batch.BatchCost, BatchProfit(batch), decimalSeparator, sink);
  return batch;
}

}  // namespace tessaly
