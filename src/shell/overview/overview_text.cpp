/*
 * Words the entries of a calculation as one line of text. The amount, packing, travel cost and
 * prices come first; rope prices and the fee follow only where they apply. The pieces are joined
 * as Windows-1251 bytes and become a QString once, at the end.
 */
#include "shell/overview/overview_text.h"

#include <string>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "records/grades.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

// "D 100, C 220, B 480, A 900, S 1800"
std::string GradePrices(const PerGrade<std::int32_t>& prices) {
  std::string text;
  // Prices and letters are read by the same index, so both must keep one order of grades.
  for (std::size_t grade = 0; grade < kGradeCount; ++grade) {
    if (grade > 0) text += ", ";
    text += std::string(kGradeLetters[grade]) + " " + IntToStr(prices[grade]);
  }
  return text;
}

std::string Amount(const CalcEntries& entries) {
  // The ore depends on the recipe, so the one line above all rows names both kinds.
  const std::string material = entries.Material == MaterialBox::Crystals
                                   ? "Crystal"
                                   : "руды рецепта (Soul Ore или Spirit Ore)"_cp1251;
  return "Из "_cp1251 + IntToStr(entries.MaterialCount) + " " + material;
}

std::string Packing(PackType pack) {
  if (pack == PackType::None) return "без упаковки"_cp1251;
  return "упаковка по "_cp1251 + IntToStr(PackSize(pack)) + " штук"_cp1251;
}

}  // namespace

QString OverviewBasisText(const CalcEntries& entries, MarketFee fee, char decimalSeparator) {
  std::string text = Amount(entries) + ", " + Packing(entries.Pack) + ", дорога "_cp1251 +
                     IntToStr(entries.TravelCost) + "а. Цены: Crystal "_cp1251 +
                     GradePrices(entries.CrystalPrices) + "; Soul Ore " +
                     IntToStr(entries.SoulOrePrice) + ", Spirit Ore " +
                     IntToStr(entries.SpiritOrePrice);
  if (entries.Pack != PackType::None) text += "; Rope of Magic " + GradePrices(entries.RopePrices);
  text += ". Продажа по сохранённым ценам продажи."_cp1251;
  // A zero fee, the default argument, adds nothing, so the profit is not called one after
  // commission.
  if (!fee.IsZero()) {
    text += " Комиссия рынка "_cp1251 + MarketFeePercentText(fee, decimalSeparator) +
            " снята с каждой продажи: прибыль после комиссии."_cp1251;
  }
  return ToQt(text);
}

}  // namespace tessaly
