#include "shell/common/qt_guard.h"

#include <QTimer>
#include <exception>
#include <string>

#include "shell/common/message_boxes.h"

namespace tessaly {
namespace {

// The program's windows live in the one GUI thread.
std::exception_ptr carried;

}  // namespace

bool CarriesFailure() noexcept {
  return carried != nullptr;
}

void CarryCurrentFailure() noexcept {
  carried = std::current_exception();
}

void ThrowCarriedFailure() {
  if (carried == nullptr) return;
  std::rethrow_exception(std::exchange(carried, nullptr));
}

bool RunGuarded(const std::function<void()>& work) noexcept {
  try {
    work();
    // A failure carried out of a slot whose emitter did not throw it on still ends here.
    ThrowCarriedFailure();
    return true;
  } catch (const std::exception& failure) {
    ShowDefaultError(DefaultErrorText(failure));
  }
  return false;
}

bool RunGuardedReportingLater(const std::function<void()>& work) noexcept {
  try {
    work();
    ThrowCarriedFailure();
    return true;
  } catch (const std::exception& failure) {
    try {
      QTimer::singleShot(0, [text = DefaultErrorText(failure)] { ShowDefaultError(text); });
    } catch (...) {
      // No memory even for the report: the failure has ended the work all the same.
    }
  }
  return false;
}

}  // namespace tessaly
