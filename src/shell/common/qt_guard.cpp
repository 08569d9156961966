#include "shell/common/qt_guard.h"

#include <exception>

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

}  // namespace tessaly
