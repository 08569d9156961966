/*
 * Describes the table's columns as rows of constexpr data, with captureless lambdas that pick a
 * recipe's text or a row's figure. Callers look a column up by its number and call whichever of
 * the two function pointers is set. The rows must therefore stand in the order of the model's
 * column numbers. A separate check tells from the same table whether a column appears with the
 * current packing and fee.
 */
#include "shell/overview/overview_columns.h"

#include <array>

#include "base/ascii_case.h"
#include "calc/report_titles.h"
#include "shell/overview/overview_model.h"

namespace tessaly {
namespace {

using Row = OverviewRow;
using Figure = std::optional<double>;

// A figure of a priced row only.
Figure IfPriced(const Row& row, bool has, double value) {
  // An empty result, unlike 0, lets the model show the column's Missing text or an empty cell. A
  // priced row still gets none when has is false, such as a batch profit where nothing was
  // crafted.
  return row.Priced && has ? Figure(value) : std::nullopt;
}

// Each row sets exactly one of RecipeText and Figure and leaves the other null; the model tells
// text columns from figures by that. Initialisation goes by position, so a row that needs a late
// field such as ShortOf must spell out the ones before it, while trailing fields keep their
// defaults.
constexpr std::array<OverviewColumn, OverviewModel::ColumnCount> kColumns{{
    {"Рецепт", "Рецепт", "Название рецепта",
     [](const TRecipe& recipe) { return ShownName(recipe.Name); }, nullptr},
    {"Grade", "Grade", "Grade продукта",
     [](const TRecipe& recipe) { return UpperAscii(recipe.Grade); }, nullptr},
    {"Руда", "Руда", "Руда, которую берёт рецепт",
     [](const TRecipe& recipe) { return OreTitle(recipe); }, nullptr},
    {"Себестоимость 1, а.", "Себестоимость 1, а.", "Себестоимость одной единицы продукта", nullptr,
     [](const Row& row) { return Figure(row.UnitCost); }},
    {"Безубыточная цена, а.", "Безубыточная цена, а.",
     "Самая низкая целая цена одной единицы, при которой прибыль с неё после комиссии рынка не "
     "отрицательна",
     nullptr, [](const Row& row) { return Figure(static_cast<double>(row.BreakEvenPrice)); },
     FigureFormat::Whole, nullptr, true},
    {"Цена 1, а.", "Цена 1, а.",
     "Цена продажи одной единицы; её можно изменить, она сохраняется в config.xml", nullptr,
     [](const Row& row) { return IfPriced(row, true, static_cast<double>(row.UnitPrice)); },
     FigureFormat::Whole, "нет цены"},
    {"Прибыль с 1, а.", "Прибыль с 1\nпосле комиссии, а.", "Прибыль с одной единицы, без дороги",
     nullptr, [](const Row& row) { return IfPriced(row, true, row.UnitProfit); }},
    {"Прибыль, %", "Прибыль\nпосле комиссии, %",
     "Прибыль с одной единицы в процентах от её себестоимости", nullptr,
     [](const Row& row) {
       // Arguments are evaluated before the call, so value_or(0) makes an absent percentage
       // harmless to read; that 0 is dropped, as has is then false.
       return IfPriced(row, row.ProfitPercent.has_value(), row.ProfitPercent.value_or(0));
     }},
    {"Единиц", "Единиц", "Единиц продукта из заданного количества материала", nullptr,
     [](const Row& row) { return Figure(static_cast<double>(row.Units)); }, FigureFormat::Whole,
     nullptr, false, Shortfall::Craft},
    {"Прибыль с партии, к.", "Прибыль с партии\nпосле комиссии, к.",
     "Прибыль со всей партии, с дорогой", nullptr,
     [](const Row& row) { return IfPriced(row, row.Crafted, row.BatchProfit); },
     FigureFormat::Money, nullptr, false, Shortfall::Craft},
    {"Прибыль с упаковок, к.", "Прибыль с упаковок\nпосле комиссии, к.",
     "Прибыль со всех целых упаковок", nullptr,
     [](const Row& row) { return IfPriced(row, row.HasPackProfit(), row.PackProfit); },
     FigureFormat::Money, nullptr, false, Shortfall::Pack, ColumnShown::WithPacking},
    {"Комиссия с партии, к.", "Комиссия\nс партии, к.", "Сколько рынок берёт с продажи всей партии",
     nullptr, [](const Row& row) { return IfPriced(row, row.Crafted, row.BatchFee); },
     FigureFormat::Money, nullptr, false, Shortfall::Craft, ColumnShown::WithFee},
}};
// A missing row would be value-initialised with a null Title, which this catches; it cannot notice
// two rows in the wrong order.
static_assert(kColumns.back().Title != nullptr, "a column of the model has no row here");

}  // namespace

const OverviewColumn& OverviewColumnAt(int column) {
  return kColumns.at(static_cast<std::size_t>(column));
}

bool ColumnIsShown(int column, bool packed, bool withFee) {
  // There is no default case, so a compiler can warn when a new ColumnShown value is not handled;
  // Always falls out to the final return.
  switch (OverviewColumnAt(column).Shown) {
    case ColumnShown::WithPacking:
      return packed;
    case ColumnShown::WithFee:
      return withFee;
    case ColumnShown::Always:
      break;
  }
  return true;
}

}  // namespace tessaly
