// The plan's stock entries: what the player holds of the recipe's grade, ore and product, kept
// for each while the window is open.
#include <QLabel>
#include <QSignalBlocker>
#include <cstddef>
#include <optional>
#include <string>

#include "base/int_text.h"
#include "calc/calculation.h"
#include "calc/grade_prices.h"
#include "records/records.h"
#include "shell/common/accessible_label.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/plan/form_plan.h"
#include "shell/plan/plan_number_field.h"

namespace tessaly {
namespace {

// Where the stock typed is kept: by what it is of.
QString StockKey(const char* what, const std::string& of) {
  return QString::fromLatin1(what) + QLatin1Char('/') + ToQt(of);
}

struct StockKeys {
  QString Crystals;
  QString Ore;
  QString Ropes;
  QString Units;
};

// The grade as the windows write it, "D"; a grade of no known letter as the recipe has it.
std::string GradeLetter(const TRecipe& recipe) {
  const std::optional<std::size_t> grade = GradeIndex(recipe.Grade);
  return grade ? std::string(kGradeLetters[*grade]) : recipe.Grade;
}

// Crystals and ropes are of a grade (of its letter, as the prices are), ore of its kind, finished
// units of one recipe.
StockKeys StockKeysOf(const TRecipe& recipe, int recipeEntry) {
  const std::string letter = GradeLetter(recipe);
  return {StockKey("crystals", letter), StockKey("ore", OreTitle(recipe)),
          StockKey("ropes", letter), StockKey("units", IntToStr(recipeEntry))};
}

}  // namespace

// The stock of one grade is not the stock of another: each field shows what was typed for the
// recipe's grade, ore or product, 0 where nothing was, and its label says which it is.
void TPlan::ShowStockOfRecipe() {
  const TRecipe& recipe = Recipe();
  const std::string grade = GradeLetter(recipe);
  const StockKeys keys = StockKeysOf(recipe, p_recipe->ItemIndex());
  const QString group = UiText("Уже есть");
  const auto show = [&](PlanNumberField* field, QLabel* label, const QString& key,
                        const QString& caption) {
    const QSignalBlocker quiet(field);
    field->setText(stock_.value(key, QStringLiteral("0")));
    label->setText(caption);
    field->setAccessibleName(AccessibleLabel(group, caption));
  };
  show(p_crystals, crystalsLabel_, keys.Crystals,
       UiText("Кристаллов ") + ToQt(grade) + QLatin1Char(':'));
  show(p_ore, oreLabel_, keys.Ore, ToQt(OreTitle(recipe)) + QLatin1Char(':'));
  show(p_ropes, ropesLabel_, keys.Ropes, UiText("Rope of Magic ") + ToQt(grade) + QLatin1Char(':'));
  show(p_units, unitsLabel_, keys.Units, UiText("Готовых шт.:"));
  stockOf_ = p_recipe->ItemIndex();
}

void TPlan::KeepStockOfRecipe() {
  const StockKeys keys = StockKeysOf(Recipe(), stockOf_);
  stock_.insert(keys.Crystals, p_crystals->text());
  stock_.insert(keys.Ore, p_ore->text());
  stock_.insert(keys.Ropes, p_ropes->text());
  stock_.insert(keys.Units, p_units->text());
}

}  // namespace tessaly
