#include "calc/calculation.h"
#include "calc/report_sections.h"

namespace tessaly {

void BuildReport(const TRecipe& recipe, const CalcEntries& entries, char decimalSeparator,
                 ReportSink& sink) {
  // Everything that can fail before the report starts is gathered before the list is cleared,
  // so that such a failure leaves the previous report in place.
  const BatchInputs inputs = GatherBatchInputs(recipe, entries);
  const PackSettings pack = PackSettingsFor(recipe, entries.Pack);
  sink.Clear();
  const ReportTitles titles = TitlesFor(recipe);
  const BatchFigures batch = AppendBatchSection(inputs, titles, decimalSeparator, sink);
  if (pack.Chosen) AppendPackSection(pack, inputs, batch, titles, decimalSeparator, sink);
}

}  // namespace tessaly
