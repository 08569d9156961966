// The overview's undo: each price edit and each paste is one step, which stores the prices it
// replaced back in their elements, so that what is undone is what reaches the file at close.
#pragma once

#include <QUndoCommand>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaly {

class OverviewModel;

// One recipe's price before and after a step of the overview.
struct PriceEdit {
  std::size_t Recipe = 0;
  std::int32_t Before = 0;  // the number the element held, as stored, even out of range
  std::int32_t After = 0;
};

// Qt's undo stack calls redo() and undo() from within itself, which a failure may not unwind:
// a failure is carried back to the model, which throws it on once the stack returns.
class PriceEditCommand final : public QUndoCommand {
 public:
  PriceEditCommand(OverviewModel& model, std::vector<PriceEdit> changes);

  void redo() override;
  void undo() override;

 private:
  OverviewModel& model_;
  std::vector<PriceEdit> changes_;
};

}  // namespace tessaly
