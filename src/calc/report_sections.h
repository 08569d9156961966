// The two sections of the report, appended to the results list one line at a time.
#pragma once

#include "calc/batch_figures.h"
#include "calc/calculation.h"
#include "calc/pack_figures.h"
#include "calc/report_titles.h"

namespace tessaly {

// The recipe line, then either the batch lines or the shortage line. The figures are worked
// out after the recipe line, so a failed division leaves that line in the list.
BatchFigures AppendBatchSection(const BatchInputs& inputs, const ReportTitles& titles,
                                char decimalSeparator, ReportSink& sink);

// The pack size line, then either the pack lines or the shortage line.
void AppendPackSection(const PackSettings& pack, const BatchInputs& inputs,
                       const BatchFigures& batch, const ReportTitles& titles, char decimalSeparator,
                       ReportSink& sink);

}  // namespace tessaly
