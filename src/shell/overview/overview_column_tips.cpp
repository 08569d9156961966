/*
 * Keeps the columns' tooltip texts in one constexpr table, indexed by column number and sized by
 * the calc side's ColumnCount, so its rows must stand in that enumeration's order.
 */
#include "shell/overview/overview_column_tips.h"

#include <array>

#include "calc/overview_columns.h"
#include "shell/common/qt_text.h"

namespace tessaly {
namespace {

constexpr std::array<OverviewColumnTip, OverviewColumns::ColumnCount> kTips{{
    {"Название рецепта"},
    {"Grade продукта"},
    {"Руда, которую берёт рецепт"},
    {"Себестоимость одной единицы продукта"},
    {"Самая низкая целая цена одной единицы, при которой прибыль с неё после комиссии рынка не "
     "отрицательна",
     true},
    {"Цена продажи одной единицы; её можно изменить, она сохраняется в config.xml"},
    {"Прибыль с одной единицы, без дороги"},
    {"Прибыль с одной единицы в процентах от её себестоимости"},
    {"Единиц продукта из заданного количества материала", false, Shortfall::Craft},
    {"Прибыль со всей партии, с дорогой", false, Shortfall::Craft},
    {"Прибыль со всех целых упаковок", false, Shortfall::Pack},
    {"Сколько рынок берёт с продажи всей партии", false, Shortfall::Craft},
    {"Сколько крафтов оплатит сумма: всё, что купить, и дорога, кристаллы — как дешевле", false,
     Shortfall::Budget},
    {"Прибыль с крафтов на сумму, с дорогой, как в плане закупки на эту сумму", false,
     Shortfall::Budget},
}};
// Rows left out of the initializer are value-initialised and have a null Tip, so checking the last
// row stops the build when ColumnCount grows without a new tip.
static_assert(kTips.back().Tip != nullptr, "a column of the model has no tip here");

}  // namespace

const OverviewColumnTip& OverviewColumnTipAt(int column) {
  // at() throws for a column past the table; a negative one becomes a huge std::size_t in the cast
  // and throws too.
  return kTips.at(static_cast<std::size_t>(column));
}

QString ColumnTipText(int column) {
  return UiText(OverviewColumnTipAt(column).Tip);
}

}  // namespace tessaly
