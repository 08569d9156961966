#include "shell/history/form_history.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/cp1251.h"
#include "calc/entry_codes.h"
#include "data/catalogue.h"
#include "data/price_keys.h"
#include "data/product_prices.h"
#include "history/price_history.h"
#include "shell/common/accessible_label.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/radio_group.h"
#include "shell/history/history_chart.h"
#include "shell/history/history_model.h"

namespace tessaly {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
// The periods in the order of the list; 0 days is all the history.
constexpr int kPeriodDays[] = {7, 30, 90, 0};

// A labelled control in a row, named for a screen reader by its label.
template <class Control>
Control* Labelled(QHBoxLayout& row, QWidget* parent, const char* label, Control* control) {
  auto* caption = new QLabel(UiText(label), parent);
  caption->setBuddy(control);
  control->setAccessibleName(AccessibleLabel(caption->text()));
  row.addWidget(caption);
  row.addWidget(control);
  return control;
}

}  // namespace

THistory::THistory(const WindowBasis& basis, int recipe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      basis_(basis),
      decimalSeparator_(UserDecimalSeparator()) {
  setObjectName(QStringLiteral("History"));
  setWindowTitle(UiText("История цен"));
  setAccessibleName(windowTitle());

  empty_ = Named(new QLabel(this), "h_empty");
  chart_ = Named(new HistoryChart(decimalSeparator_, this), "h_chart");
  chart_->setAccessibleName(UiText("График цен"));
  chart_->setFocusPolicy(Qt::StrongFocus);
  model_ = new HistoryModel(decimalSeparator_, this);
  table_ = Named(new QTableView(this), "h_table");
  table_->setAccessibleName(UiText("Таблица цен"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The arrows move between its cells; Tab leaves it, as it leaves the overview's table.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildChoices());
  layout->addWidget(empty_);
  layout->addWidget(chart_, 3);
  layout->addWidget(table_, 2);
  layout->addWidget(BuildButtons());

  std::vector<std::string> entries;
  for (const TRecipe& each : basis_.Recipes) entries.push_back(RecipeEntry(each));
  recipe_->SetItems(entries);
  RestoreView();
  recipe_->SetItemIndex(recipe);
  ReadPoints();

  const auto guarded = [this](auto work) { return [this, work] { RunGuarded(work); }; };
  connect(recipe_, &DropDownList::changed, this, guarded([this] { ReadPoints(); }));
  connect(period_, &QComboBox::currentIndexChanged, this, guarded([this] { ShowPoints(); }));
  connect(view_, &RadioGroup::optionClicked, this, guarded([this] { ShowPoints(); }));
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, guarded([this] { CopyTable(); }));
  SetTabOrder();
  recipe_->setFocus();
}

THistory::~THistory() = default;

QWidget* THistory::BuildChoices() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  recipe_ = Labelled(*row, bar, "&Рецепт:", Named(new DropDownList(bar), "h_recipe"));
  row->addSpacing(12);
  period_ = Labelled(*row, bar, "&Период:", Named(new QComboBox(bar), "h_period"));
  for (const char* period : {"7 дней", "30 дней", "90 дней", "Всё время"}) {
    period_->addItem(UiText(period));
  }
  row->addSpacing(12);
  // The options in the order of HistoryView.
  view_ =
      Named(new RadioGroup("Показать"_cp1251, {"цену и прибыль"_cp1251, "материалы"_cp1251}, bar),
            "h_view");
  view_->setAccessibleName(UiText("Что показать"));
  const char* const optionNames[] = {"h_view_shot", "h_view_materials"};
  for (int option = 0; option < view_->Count(); ++option) {
    view_->Option(option)->setObjectName(QString::fromLatin1(optionNames[option]));
  }
  row->addWidget(view_);
  row->addStretch(1);
  return bar;
}

QWidget* THistory::BuildButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  copy_ = Named(new QPushButton(UiText("Копировать"), bar), "b_copy");
  copy_->setToolTip(UiText("Скопировать таблицу как текст (Ctrl+C)"));
  export_ = Named(new QPushButton(UiText("Экспорт CSV…"), bar), "b_export");
  export_->setToolTip(UiText("Сохранить таблицу в файл для электронной таблицы"));
  close_ = Named(new QPushButton(UiText("Закрыть"), bar), "b_close");
  for (QPushButton* button : {copy_, export_, close_}) {
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(button->text());
  }
  connect(copy_, &QPushButton::clicked, this, [this] { RunGuarded([this] { CopyTable(); }); });
  connect(export_, &QPushButton::clicked, this, [this] { RunGuarded([this] { ExportTable(); }); });
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  row->addWidget(copy_);
  row->addWidget(export_);
  row->addStretch(1);
  row->addWidget(close_);
  return bar;
}

void THistory::SetTabOrder() {
  QWidget* previous = recipe_;
  QWidget* const order[] = {
      period_, view_->Option(0), view_->Option(1), chart_, table_, copy_, export_, close_};
  for (QWidget* next : order) {
    setTabOrder(previous, next);
    previous = next;
  }
}

void THistory::ReadPoints() {
  points_.clear();
  emptyText_ = basis_.History == nullptr
                   ? UiText("История цен недоступна: файл history.sqlite не открылся.")
                   : UiText("Для этого рецепта история цен ещё не записана.");
  const int index = recipe_->ItemIndex();
  if (index >= 0 && basis_.History != nullptr) {
    const TRecipe& recipe = basis_.Recipes[static_cast<std::size_t>(index)];
    const ProductPriceElement element = basis_.Prices.ElementOf(recipe);
    const std::optional<std::int32_t> price = element.UsedPriceIfStored();
    const RecipePriceKeys keys = PriceKeysOf(recipe);
    std::vector<std::string> asked;
    for (const std::string& key : {keys.SellingPrice, keys.Crystal, keys.Ore, keys.Rope}) {
      if (!key.empty()) asked.push_back(key);
    }
    std::vector<PriceChange> changes;
    try {
      changes = basis_.History->ChangesOf(asked);
    } catch (const HistoryFailure& failure) {
      // A history that cannot be read leaves the window empty; the prices are not touched.
      emptyText_ = ToQt(failure.what());
    }
    const MarketFee fee = basis_.Fee.Fee();
    points_ = ComputeHistoryPoints(static_cast<std::size_t>(index), recipe, basis_.Entries, price,
                                   keys, changes, fee);
    AddPointOfNow(points_, static_cast<std::size_t>(index), recipe, basis_.Entries, price,
                  QDateTime::currentSecsSinceEpoch(), fee);
  }
  ShowPoints();
}

std::int64_t THistory::PeriodStart(std::int64_t now) const {
  const int days = kPeriodDays[std::clamp(period_->currentIndex(), 0, 3)];
  if (days == 0) return points_.empty() ? now : std::min(points_.front().Time, now);
  return now - days * kDay;
}

void THistory::ShowPoints() {
  const bool none = points_.empty();
  empty_->setVisible(none);
  chart_->setVisible(!none);
  table_->setVisible(!none);
  copy_->setEnabled(!none);
  export_->setEnabled(!none);
  empty_->setText(emptyText_);
  const int index = recipe_->ItemIndex();
  const auto view = static_cast<HistoryView>(std::max(view_->ItemIndex(), 0));
  std::vector<HistorySeries> series =
      index < 0 ? std::vector<HistorySeries>{}
                : SeriesOf(view, basis_.Recipes[static_cast<std::size_t>(index)]);
  // A point recorded ahead of this clock still ends on the chart.
  const std::int64_t now =
      std::max<std::int64_t>(QDateTime::currentSecsSinceEpoch(), none ? 0 : points_.back().Time);
  const std::int64_t from = PeriodStart(now);

  std::vector<DrawnSeries> drawn;
  QStringList summary;
  for (const HistorySeries& each : series) {
    drawn.push_back({each.Title, StepsOf(each, points_, from)});
    if (each.Summarised) summary << SummaryOf(each.Title, drawn.back().Steps, decimalSeparator_);
  }
  summary.removeAll(QString());
  chart_->Draw(none ? std::vector<DrawnSeries>{} : std::move(drawn), from, now);
  chart_->setAccessibleDescription(none ? empty_->text() : summary.join(QStringLiteral("; ")));
  model_->Show(points_, std::move(series), from);
}

bool THistory::eventFilter(QObject* watched, QEvent* event) {
  // The table would copy its current cell alone; the window copies the whole table.
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    RunGuarded([this] { CopyTable(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void THistory::done(int result) {
  RunGuarded([this] { SaveView(); });
  QDialog::done(result);
}

}  // namespace tessaly
