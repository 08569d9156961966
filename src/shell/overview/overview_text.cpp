#include "shell/overview/overview_text.h"

#include <string>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

// "D 100, C 220, B 480, A 900, S 1800"
std::string GradePrices(const std::array<std::int32_t, 5>& prices) {
  static constexpr const char* kLetters[] = {"D", "C", "B", "A", "S"};
  std::string text;
  for (std::size_t k = 0; k < prices.size(); ++k) {
    if (k > 0) text += ", ";
    text += std::string(kLetters[k]) + " " + IntToStr(prices[k]);
  }
  return text;
}

std::string Amount(const CalcEntries& entries) {
  const std::string material =
      entries.material == 0 ? "Crystal" : "руды рецепта (Soul Ore или Spirit Ore)"_cp1251;
  return "Из "_cp1251 + IntToStr(entries.materialCount) + " " + material;
}

std::string Packing(int packType) {
  if (packType == 0) return "без упаковки"_cp1251;
  return "упаковка по "_cp1251 + (packType == 1 ? "300" : "1000") + " штук"_cp1251;
}

}  // namespace

QString OverviewBasisText(const CalcEntries& entries) {
  std::string text = Amount(entries) + ", " + Packing(entries.packType) + ", дорога "_cp1251 +
                     IntToStr(entries.travelCost) + "а. Цены: Crystal "_cp1251 +
                     GradePrices(entries.crystalPrices) + "; Soul Ore " +
                     IntToStr(entries.soulOrePrice) + ", Spirit Ore " +
                     IntToStr(entries.spiritOrePrice);
  if (entries.packType != 0) text += "; Rope of Magic " + GradePrices(entries.ropePrices);
  text += ". Цены продажи из config.xml."_cp1251;
  return ToQt(text);
}

}  // namespace tessaly
