#include "calc/report_lines.h"

#include "base/cp1251.h"
#include "calc/report_amounts.h"

namespace tessaly {

std::string UnitsFigure(Extended amount, char decimalSeparator) {
  return FormatReportNumber(static_cast<double>(amount), decimalSeparator) + "а."_cp1251;
}

std::string ThousandsFigure(Extended amount, char decimalSeparator) {
  return FormatReportNumber(InThousands(amount), decimalSeparator) + "к."_cp1251;
}

void AppendTotalLines(Extended price, Extended cost, Extended profit, char decimalSeparator,
                      ReportSink& sink) {
  sink.AddResultLine("Цена партии: "_cp1251 + ThousandsFigure(price, decimalSeparator));
  sink.AddResultLine("Себестоимость партии: "_cp1251 + ThousandsFigure(cost, decimalSeparator));
  // The "c" of this line is the Latin letter, unlike the Cyrillic "с" of "Прибыль с 1 ".
  sink.AddResultLine("Прибыль c партии: "_cp1251 + ThousandsFigure(profit, decimalSeparator));
}

}  // namespace tessaly
