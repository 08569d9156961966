#include "shell/common/qt_guard.h"

#include <exception>
#include <new>

#include "shell/common/message_boxes.h"

namespace tessaly {

bool RunGuarded(const std::function<void()>& work) noexcept {
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
    ShowDefaultError("Out of memory");
  } catch (const std::exception& failure) {
    // Failure and the rare library exception alike: the user sees the message and goes on.
    ShowDefaultError(failure.what());
  }
  return false;
}

}  // namespace tessaly
