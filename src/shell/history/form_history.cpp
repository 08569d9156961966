/*
 * Shows the price history around one recipe as a chart, a table and a spoken summary, all made
 * from the same moments. A change of recipe, period or view runs ReadHistory, which fills shown_
 * through ReadRecipe or ReadGrade and ends in ShowPeriod; that cuts the moments to the period,
 * feeds the chart and the table and sets the buttons. ShowPeriod takes the moments out of shown_,
 * so each showing needs a fresh read before it. nothingText_ links the two halves: empty means
 * there is something to draw, otherwise it is the reason shown instead.
 */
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
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/ascii_case.h"
#include "base/cp1251.h"
#include "calc/entry_codes.h"
#include "calc/grade_history.h"
#include "calc/pasted_prices.h"
#include "data/catalogue.h"
#include "data/price_keys.h"
#include "data/product_prices.h"
#include "history/history_removal.h"
#include "history/price_history.h"
#include "shell/common/accessible_label.h"
#include "shell/common/decimal_separator.h"
#include "shell/common/market_fee_setting.h"
#include "shell/common/named_control.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/controls/drop_down_list.h"
#include "shell/controls/radio_group.h"
#include "shell/controls/status_line.h"
#include "shell/history/history_chart.h"
#include "shell/history/history_choices.h"
#include "shell/history/history_model.h"
#include "shell/overview/current_cell_focus.h"
#include "shell/overview/overview_text.h"

namespace tessaly {
namespace {

// In seconds, as the recorded times are. The 64-bit type also makes `days * kDay` a 64-bit
// product.
constexpr std::int64_t kDay = 24 * 60 * 60;

// A labelled control in a row, named for a screen reader by its label.
template <class Control>
Control* Labelled(QHBoxLayout& row, QWidget* parent, const char* label, Control* control) {
  auto* caption = new QLabel(UiText(label), parent);
  // The buddy lets the mnemonic in the label, such as Alt+Р for "&Рецепт:", move the focus to the
  // control.
  caption->setBuddy(control);
  control->setAccessibleName(AccessibleLabel(caption->text()));
  row.addWidget(caption);
  row.addWidget(control);
  return control;
}

// The recipe's price keys without the empty ones, in a fixed order: with no crystal and no rope
// the result is the selling price's key, then the ore's. A key that occurs twice stays twice;
// ReadGrade drops repeats itself.
std::vector<std::string> KeysOf(const RecipePriceKeys& keys) {
  std::vector<std::string> asked;
  for (const std::string& key : {keys.SellingPrice, keys.Crystal, keys.Ore, keys.Rope}) {
    if (!key.empty()) asked.push_back(key);
  }
  return asked;
}

// Grades that differ only in the case of ASCII letters count as one. A recipe matches itself, so
// the grade view has at least the chosen recipe in it.
bool SameGrade(const TRecipe& one, const TRecipe& other) {
  return UpperAscii(one.Grade) == UpperAscii(other.Grade);
}

}  // namespace

THistory::THistory(const WindowBasis& basis, int recipe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      basis_(basis),
      fee_(basis.Fee.Fee()),
      decimalSeparator_(UserDecimalSeparator()) {
  setObjectName(QStringLiteral("History"));
  setWindowTitle(UiText("История цен"));
  setAccessibleName(windowTitle());

  // What every figure is worked out with, as the overview says it.
  basisLine_ = Named(new QLabel(OverviewBasisText(basis_.Entries, fee_, decimalSeparator_), this),
                     "h_basis");
  basisLine_->setWordWrap(true);
  basisLine_->setAccessibleName(basisLine_->text());
  chart_ = Named(new HistoryChart(decimalSeparator_, this), "h_chart");
  chart_->setAccessibleName(UiText("График цен"));
  chart_->setFocusPolicy(Qt::StrongFocus);
  chart_->setToolTip(UiText("Колесо, рамка мышью, + и − приближают время, 0 показывает всё время"));
  model_ = new HistoryModel(decimalSeparator_, this);
  table_ = Named(new QTableView(this), "h_table");
  table_->setAccessibleName(UiText("Таблица цен"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The arrows move between its cells; Tab leaves it, as it leaves the overview's table.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->installEventFilter(this);
  status_ = Named(new StatusLine(this), "h_status");
  // One line whatever it says: a long message is cut, never widens the window.
  QSizePolicy oneLine = status_->sizePolicy();
  oneLine.setHorizontalPolicy(QSizePolicy::Ignored);
  status_->setSizePolicy(oneLine);

  auto* layout = new QVBoxLayout(this);
  // Creates recipe_, period_ and view_, which the filling of the list, the first read and
  // SetTabOrder below rely on.
  layout->addWidget(BuildChoices());
  layout->addWidget(basisLine_);
  // The chart and the table share the spare height 3 to 2, so of 500 spare pixels the chart gets
  // about 300, minimum sizes permitting.
  layout->addWidget(chart_, 3);
  layout->addWidget(table_, 2);
  layout->addWidget(BuildButtons());
  layout->addWidget(status_);

  std::vector<std::string> entries;
  // One entry per recipe in the catalogue's order: ReadHistory uses the list's index directly as
  // an index into basis_.Recipes, so sorting or filtering the entries here would show another
  // recipe's history.
  for (const TRecipe& each : basis_.Recipes) entries.push_back(RecipeEntry(each));
  recipe_->SetItems(entries);
  RestoreView();
  // Has to follow SetItems, which clears the selection. An index that names no recipe leaves none
  // selected, and the window then opens with its explanation in place of a chart.
  recipe_->SetItemIndex(recipe);
  // A history that can be read and not written (a read-only folder, a backup) is shown as it is.
  readOnly_ = basis_.History != nullptr && !basis_.History->Writable();
  // The first read is made by hand, before the change signals are connected below. Had they been
  // connected earlier, SetItemIndex would already have started a read and this would be the
  // second.
  ReadHistory();
  if (readOnly_) {
    status_->Announce(UiText("История цен открыта только для чтения: записи из неё не удалить."));
  }

  // Wraps a handler in RunGuarded, since an exception must not travel through Qt's signal
  // delivery. `work` is captured by value because the connection outlives this constructor.
  const auto guarded = [this](auto work) { return [this, work] { RunGuarded(work); }; };
  connect(recipe_, &DropDownList::changed, this, guarded([this] { ReadHistory(); }));
  // A longer period needs the figures of older moments.
  connect(period_, &QComboBox::currentIndexChanged, this, guarded([this] { ReadHistory(); }));
  connect(view_, &RadioGroup::optionClicked, this, guarded([this] { ReadHistory(); }));
  // The two shortcuts call their methods directly, whatever the state of the buttons, so a
  // disabled button does not hold the key back.
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, guarded([this] { CopyTable(); }));
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  connect(undo, &QShortcut::activated, this, guarded([this] { UndoRemoval(); }));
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
  // Entries stand in the order of kHistoryPeriods, so the box's index finds the period's number of
  // days again.
  for (const HistoryPeriod& period : kHistoryPeriods) period_->addItem(UiText(period.Text));
  row->addSpacing(12);
  std::vector<std::string> options;
  // RadioGroup takes Windows-1251 texts and converts them to Unicode itself, hence the way back
  // through FromQt.
  for (const HistoryViewChoice& view : kHistoryViews) options.push_back(FromQt(UiText(view.Text)));
  view_ = Named(new RadioGroup("Показать"_cp1251, options, bar), "h_view");
  view_->setAccessibleName(UiText("Что показать"));
  // RadioGroup numbers its options in the order given, so option n belongs to kHistoryViews[n].
  for (std::size_t option = 0; option < kHistoryViews.size(); ++option) {
    view_->Option(static_cast<int>(option))
        ->setObjectName(QString::fromLatin1(kHistoryViews[option].ObjectName));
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
  remove_ = Named(new QPushButton(UiText("Удалить запись…"), bar), "b_remove");
  remove_->setToolTip(UiText("Убрать из истории ошибочную запись, выбранную в таблице (Delete)"));
  undo_ = Named(new QPushButton(UiText("Вернуть запись"), bar), "b_undo");
  undo_->setToolTip(UiText("Вернуть в историю последнюю удалённую запись (Ctrl+Z)"));
  close_ = Named(new QPushButton(UiText("Закрыть"), bar), "b_close");
  for (QPushButton* button : {copy_, export_, remove_, undo_, close_}) {
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in
    // another control would then press one of them, perhaps the removal.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(button->text());
  }
  const auto guarded = [this](auto work) { return [this, work] { RunGuarded(work); }; };
  connect(copy_, &QPushButton::clicked, this, guarded([this] { CopyTable(); }));
  connect(export_, &QPushButton::clicked, this, guarded([this] { ExportTable(); }));
  connect(remove_, &QPushButton::clicked, this, guarded([this] { RemoveEntry(); }));
  connect(undo_, &QPushButton::clicked, this, guarded([this] { UndoRemoval(); }));
  // reject ends in done, which saves the view, so this button closes the window the same way as
  // Escape does.
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  row->addWidget(copy_);
  row->addWidget(export_);
  row->addSpacing(12);
  row->addWidget(remove_);
  row->addWidget(undo_);
  row->addStretch(1);
  row->addWidget(close_);
  return bar;
}

// Links each control to the one before it, so the pairs must be set in the order of the list. The
// view's options are listed one by one, as the focus goes to them and not to their frame.
void THistory::SetTabOrder() {
  QWidget* previous = recipe_;
  std::vector<QWidget*> order = {period_};
  for (int option = 0; option < view_->Count(); ++option) order.push_back(view_->Option(option));
  order.insert(order.end(), {chart_, table_, copy_, export_, remove_, undo_, close_});
  for (QWidget* next : order) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// Needs a history that is not null, which ReadHistory checks before it reads. On failure the
// result is empty and the failure's own words replace the text that ReadHistory set beforehand.
std::vector<PriceChange> THistory::ChangesOf(const std::vector<std::string>& keys) {
  try {
    return basis_.History->ChangesOf(keys);
  } catch (const HistoryFailure& failure) {
    // A history that cannot be read leaves the window empty; the prices are not touched.
    nothingText_ = ToQt(failure.what());
    return {};
  }
}

// Treats a failure as ChangesOf does; its result is the form of changes that VisitHistoryPoints
// takes together with the keys.
std::vector<AskedPriceChange> THistory::AskedChangesOf(const std::vector<std::string>& keys) {
  try {
    return basis_.History->AskedChangesOf(keys);
  } catch (const HistoryFailure& failure) {
    nothingText_ = ToQt(failure.what());
    return {};
  }
}

void THistory::ReadRecipe(const TRecipe& recipe, std::size_t index) {
  const ProductPriceElement element = basis_.Prices.ElementOf(recipe);
  const std::optional<std::int32_t> price = element.UsedPriceIfStored();
  const RecipePriceKeys keys = PriceKeysOf(recipe);
  // The same list, in the same order, goes to AskedChangesOf and then to VisitHistoryPoints; it
  // must not change between the two calls.
  shown_.Keys = KeysOf(keys);
  const bool materials =
      ChoiceAt(kHistoryViews, view_->ItemIndex(), kFirstView).Value == HistoryView::Materials;
  const std::vector<HistorySeries> series = materials ? MaterialSeries(recipe) : ShotSeries();
  // Titles and values both come from `series`, so value n of a moment belongs to title n. A change
  // to one order has to be made to the other.
  for (const HistorySeries& each : series) shown_.Titles.push_back({each.Title, each.Summarised});
  const std::vector<AskedPriceChange> changes = AskedChangesOf(shown_.Keys);
  // A point per moment at most, and one of now.
  shown_.Moments.reserve(changes.size() + 1);
  // The time and prices of the last point visited, from which PointOfNow makes the closing point.
  std::int64_t lastTime = 0;
  RecipePrices lastPrices;
  // Each point becomes its row of values at once: the points themselves, whole overview rows,
  // are not kept.
  VisitHistoryPoints(index, recipe, basis_.Entries, price, keys, shown_.Keys, changes, fee_,
                     ShownFrom(), [&](const HistoryPoint& point) {
                       shown_.Moments.push_back(MomentOf(series, point));
                       lastTime = point.Time;
                       lastPrices = point.Prices;
                     });
  // Without a recorded point there is none of now either: the moments stay empty and the window
  // says that nothing has been recorded, instead of drawing a lone current value.
  if (!shown_.Moments.empty()) {
    const std::optional<HistoryPoint> now =
        PointOfNow(lastTime, lastPrices, index, recipe, basis_.Entries, price,
                   QDateTime::currentSecsSinceEpoch(), fee_);
    if (now) shown_.Moments.push_back(MomentOf(series, *now));
  }
  // Crystal, ore and rope prices differ a hundredfold: on one scale two of them look flat.
  shown_.Relative = materials;
  shown_.ValueTitle = materials ? UiText("Изменение, %") : UiText("За единицу, а.");
}

// Makes one profit series for each recipe of the chosen grade. The recipes, their titles and the
// joint list of keys are gathered first, so that the history is asked once for all of them.
void THistory::ReadGrade(const TRecipe& chosen) {
  std::vector<GradeHistoryRecipe> recipes;
  for (std::size_t index = 0; index < basis_.Recipes.size(); ++index) {
    const TRecipe& recipe = basis_.Recipes[index];
    if (!SameGrade(recipe, chosen)) continue;
    const ProductPriceElement element = basis_.Prices.ElementOf(recipe);
    // The pointer refers into basis_.Recipes, which outlives this window; the index is the
    // recipe's place in the whole catalogue, not within the grade.
    recipes.push_back({index, &recipe, element.UsedPriceIfStored(), PriceKeysOf(recipe)});
    // Recipes of one grade can share materials, so each key is kept once: {sale1, ore} and {sale2,
    // ore} give {sale1, ore, sale2}. Moving the key out is fine, as KeysOf returned a list of its
    // own.
    for (std::string& key : KeysOf(recipes.back().Keys)) {
      if (std::find(shown_.Keys.begin(), shown_.Keys.end(), key) == shown_.Keys.end())
        shown_.Keys.push_back(std::move(key));
    }
    shown_.Titles.push_back({ToQt(RecipeTitle(recipe)), true});
  }
  shown_.ValueTitle = UiText("Прибыль с 1, а.");
  shown_.Moments = GradeProfitMoments(recipes, basis_.Entries, ChangesOf(shown_.Keys),
                                      QDateTime::currentSecsSinceEpoch(), fee_, ShownFrom());
}

void THistory::ReadHistory() {
  // ReadRecipe and ReadGrade append to these lists, so the titles and keys of the previous choice
  // would stay without this reset.
  shown_ = {};
  nothingText_ = basis_.History == nullptr
                     ? UiText("История цен недоступна: файл history.sqlite не открылся.")
                     : UiText("Для этого рецепта история цен ещё не записана.");
  const int index = recipe_->ItemIndex();
  // No selection is index -1, which would become a huge position in the cast below.
  if (index >= 0 && basis_.History != nullptr) {
    const TRecipe& recipe = basis_.Recipes[static_cast<std::size_t>(index)];
    if (ChoiceAt(kHistoryViews, view_->ItemIndex(), kFirstView).Value == HistoryView::Grade) {
      ReadGrade(recipe);
    } else {
      ReadRecipe(recipe, static_cast<std::size_t>(index));
    }
  }
  // Clears the explanation as soon as there is a moment; ShowPeriod takes the empty text as its
  // sign to draw.
  if (!shown_.Moments.empty()) nothingText_.clear();
  ShowPeriod();
}

// The earliest time the reading asks for; a period of 0 days means the whole history. For 30 days
// at 1,700,000,000 the result is 1,700,000,000 - 2,592,000 = 1,697,408,000.
std::int64_t THistory::ShownFrom() const {
  const int days = ChoiceAt(kHistoryPeriods, period_->currentIndex(), kFirstPeriod).Days;
  return days == 0 ? kAllTheHistory : QDateTime::currentSecsSinceEpoch() - days * kDay;
}

// The start of the time shown, counted from the `now` of ShowPeriod, which can lie ahead of the
// clock. With a last record one hour ahead, a period starts one hour later than ShownFrom gives,
// so the reading still covers it.
std::int64_t THistory::PeriodStart(std::int64_t now) const {
  const int days = ChoiceAt(kHistoryPeriods, period_->currentIndex(), kFirstPeriod).Days;
  if (days == 0) return shown_.Moments.empty() ? now : std::min(shown_.Moments.front().Time, now);
  return now - days * kDay;
}

void THistory::ShowPeriod() {
  // A point recorded ahead of this clock still ends on the chart.
  const std::int64_t now = std::max<std::int64_t>(
      QDateTime::currentSecsSinceEpoch(), shown_.Moments.empty() ? 0 : shown_.Moments.back().Time);
  // The table takes the period's moments over: a long history's are not copied.
  std::vector<HistoryMoment> moments = MomentsFrom(std::move(shown_.Moments), PeriodStart(now));
  // The time runs from the period's start, or from the first record of a younger history.
  if (!moments.empty() && moments.front().Carried() &&
      ChoiceAt(kHistoryPeriods, period_->currentIndex(), kFirstPeriod).Days == 0) {
    moments.front().Time = moments.front().Since;
  }
  std::vector<DrawnSeries> drawn;
  std::vector<QString> titles;
  QStringList summary;
  // Copied out of the moments before the model takes them over at the end; the title count gives
  // one list of steps per title.
  std::vector<std::vector<HistoryStep>> steps = StepsOfEach(moments, shown_.Titles.size());
  for (std::size_t series = 0; series < shown_.Titles.size(); ++series) {
    titles.push_back(shown_.Titles[series].Title);
    drawn.push_back({titles.back(), std::move(steps[series])});
    if (shown_.Titles[series].Summarised) {
      // Reads the steps from `drawn`, as they have just been moved there, and must come before
      // Draw takes `drawn` itself.
      summary << SummaryOf(titles.back(), drawn.back().Steps, decimalSeparator_);
    }
  }
  // An empty summary would leave a bare separator in the joined text: "A", "" and "B" should read
  // "A; B", not "A; ; B".
  summary.removeAll(QString());
  if (nothingText_.isEmpty()) {
    chart_->Draw(std::move(drawn), now,
                 shown_.Relative ? ChartScale::ChangeFromFirst : ChartScale::Money,
                 shown_.ValueTitle);
  } else {
    chart_->ShowNothing(nothingText_);
  }
  // A screen reader cannot read the drawing, so the description says the same in words, or gives
  // the reason why there is none.
  chart_->setAccessibleDescription(nothingText_.isEmpty() ? summary.join(QStringLiteral("; "))
                                                          : nothingText_);
  model_->Show(std::move(moments), std::move(titles));
  // Comes after the model's new rows, which it counts.
  EnableCommands();
}

// Copying and exporting need rows only, so they work on a read-only history too. Undoing looks at
// removed_ and not at the rows: an entry whose removal emptied the table can still be brought
// back.
void THistory::EnableCommands() {
  const bool any = model_->rowCount() > 0;
  copy_->setEnabled(any);
  export_->setEnabled(any);
  remove_->setEnabled(any && !readOnly_);
  undo_->setEnabled(!removed_.empty() && !readOnly_);
}

bool THistory::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::FocusIn) {
    // Tabbing in lands on a row, the newest, and a screen reader hears it after the table.
    if (!table_->currentIndex().isValid() && model_->rowCount() > 0) {
      table_->setCurrentIndex(model_->index(0, 0));
    }
    // Put off until the focus event has been handled, so that the cell is announced after the
    // table. With table_ as its context the call is dropped if the table is gone by then.
    QTimer::singleShot(0, table_, [this] { AnnounceCurrentCellFocus(*table_); });
  }
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* keys = static_cast<QKeyEvent*>(event);
    // The table would copy its current cell alone; the window copies the whole table.
    if (keys->matches(QKeySequence::Copy)) {
      RunGuarded([this] { CopyTable(); });
      return true;
    }
    // The button's state decides for the key as well, so Delete removes nothing from an empty
    // table or a read-only history.
    if (keys->matches(QKeySequence::Delete) && remove_->isEnabled()) {
      // After the key's own handling: the box's focus change must not come inside it.
      QTimer::singleShot(0, this, [this] { RunGuarded([this] { RemoveEntry(); }); });
      return true;
    }
  }
  // The focus event goes on to the table from here; returning true for it would keep the table
  // from handling its own focus.
  return QDialog::eventFilter(watched, event);
}

// The dialog's ways of closing meet here, so the view is saved whichever one the user takes.
void THistory::done(int result) {
  RunGuarded([this] { SaveView(); });
  QDialog::done(result);
}

}  // namespace tessaly
