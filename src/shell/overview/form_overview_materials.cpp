// The material prices under the overview's basis line: the main window's crystal, ore, travel
// and (with a packing) rope prices as fields. A price typed here is the main window's: its field
// follows, and so do the rows, the line above them and what the plan and the report start from.
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "records/field_range.h"
#include "shell/common/accessible_label.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/numeric_field.h"
#include "shell/overview/form_overview.h"
#include "shell/overview/overview_material_prices.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/overview_text.h"

namespace tessaly {
namespace {

// As wide as the main window's price fields.
constexpr int kPriceFieldWidth = 51;
constexpr int kGroupSpacing = 16;

bool OfAGrade(const MaterialPriceField& field) {
  return field.Price != Setting::SoulOre && field.Price != Setting::SpiritOre &&
         field.Price != Setting::Travel;
}

// A screen reader hears each field as the main window names it.
QString AccessibleNameOf(const MaterialPriceField& field) {
  const QString caption = UiText(field.Caption);
  if (!OfAGrade(field)) return AccessibleLabel(caption);
  const QString group = UiText(field.Rope ? "Цены на Rope of Magic" : "Цены на кристаллы");
  return AccessibleLabel(group, caption + QStringLiteral(" Grade"));
}

}  // namespace

QWidget* TOverview::BuildMaterialPrices() {
  auto* group = Named(new QWidget(this), "o_materials");
  auto* lines = new QVBoxLayout(group);
  lines->setContentsMargins(0, 0, 0, 0);
  auto* crystals = new QHBoxLayout;
  auto* crystalTitle = new QLabel(QStringLiteral("C&rystal"), group);
  crystals->addWidget(crystalTitle);
  auto* ropes = new QHBoxLayout;
  auto* ropeTitle = new QLabel(QStringLiteral("Rope of &Magic"), group);
  ropes->addWidget(ropeTitle);
  for (const MaterialPriceField& each : kMaterialPriceFields) {
    auto* field = Named(new NumericField(kFieldMaximum, group, NumericField::Untaken::IsTold),
                        each.ObjectName);
    field->setFixedWidth(kPriceFieldWidth);
    field->SetValue(model_->MaterialPrice(each.Price));
    field->setAccessibleName(AccessibleNameOf(each));
    field->setToolTip(
        UiText("Цена главного окна: изменённая здесь, она меняется и там и сохраняется при "
               "выходе"));
    auto* label = new QLabel(UiText(each.Caption), group);
    if (!OfAGrade(each)) label->setBuddy(field);
    if (each.Price == Setting::CrystalD) crystalTitle->setBuddy(field);
    if (each.Price == Setting::RopeD) ropeTitle->setBuddy(field);
    QHBoxLayout* line = each.Rope ? ropes : crystals;
    if (each.Price == Setting::SoulOre || each.Price == Setting::Travel) {
      line->addSpacing(kGroupSpacing);
    }
    line->addWidget(label);
    line->addWidget(field);
    materialFields_.push_back(field);
    connect(field, &NumericField::changed, this, [this, field, price = each.Price] {
      RunGuarded([this, field, price] {
        model_->StoreMaterialPrice(price, field->Value(), materialEdit_);
      });
    });
    connect(field, &NumericField::untaken, this,
            [this](const QString& sentence) { Announce(sentence); });
    // A new typing into a field is a new step of the undo.
    connect(field, &QLineEdit::editingFinished, this, [this] { ++materialEdit_; });
  }
  crystals->addStretch(1);
  ropes->addStretch(1);
  lines->addLayout(crystals);
  lines->addLayout(ropes);
  // Ropes cost only with a packing, as the line above says.
  if (!model_->Packed()) {
    for (int item = 0; item < ropes->count(); ++item) {
      if (QWidget* widget = ropes->itemAt(item)->widget()) widget->hide();
    }
  }
  connect(model_, &OverviewModel::materialPriceStored, this,
          Carried([this](Setting price, std::int32_t value) {
            ShowMaterialPrice(price, value);
            emit materialPriceStored(price, value);
          }),
          Qt::DirectConnection);
  return group;
}

// An undo or redo shows in the field; the typed value is there already.
void TOverview::ShowMaterialPrice(Setting price, std::int32_t value) {
  for (std::size_t place = 0; place < kMaterialPriceFields.size(); ++place) {
    if (kMaterialPriceFields[place].Price != price) continue;
    NumericField* field = materialFields_[place];
    if (field->Value() != value) {
      const QSignalBlocker quiet(field);
      field->SetValue(value);
    }
  }
  o_basis->setText(OverviewBasisText(model_->Entries(), model_->Fee(), UserDecimalSeparator()));
}

}  // namespace tessaly
