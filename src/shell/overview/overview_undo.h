// The overview's undo: each price edit and each paste is one step, which stores the prices it
// replaced back in their elements, so that what is undone is what reaches the file at close.
#pragma once

#include <QUndoCommand>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/settings.h"

namespace tessaly {

class OverviewModel;

// One recipe's price before and after a step of the overview.
struct PriceEdit {
  std::size_t Recipe = 0;
  std::int32_t Before = 0;  // the number the element held, as stored, even out of range
  std::int32_t After = 0;
  // The element's text where it held no number ("1.5"), which the undo puts back.
  std::string BeforeText;

  bool Changes() const { return !BeforeText.empty() || Before != After; }
  // What the element held, as the user reads it.
  std::string BeforeShown() const;
};

// Qt's undo stack calls redo() and undo() from within itself, which a failure may not unwind:
// a failure is carried back to the model, which throws it on once the stack returns.
class PriceEditCommand final : public QUndoCommand {
 public:
  PriceEditCommand(OverviewModel& model, std::vector<PriceEdit> changes);

  void redo() override;
  void undo() override;
  const std::vector<PriceEdit>& Changes() const { return changes_; }

 private:
  OverviewModel& model_;
  std::vector<PriceEdit> changes_;
};

// A material price typed in the overview: the main window's field before and after. The keys
// of one typing into the field (one `edit`) make one step, so that Undo takes back "120", not
// its last digit.
class MaterialEditCommand final : public QUndoCommand {
 public:
  MaterialEditCommand(OverviewModel& model, Setting price, std::int32_t before, std::int32_t after,
                      int edit);

  void redo() override;
  void undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  Setting Price() const { return price_; }
  std::int32_t Before() const { return before_; }
  std::int32_t After() const { return after_; }

 private:
  OverviewModel& model_;
  Setting price_;
  std::int32_t before_;
  std::int32_t after_;
  int edit_;
};

}  // namespace tessaly
