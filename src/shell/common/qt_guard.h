// The one place where a failure meets Qt. Qt may not be unwound by an exception, so every entry
// from Qt into the program (a signal, an event) runs its work through RunGuarded: a failure ends
// that work with every handler it ran inside, and the default error handler reports it once.
#pragma once

#include <functional>

namespace tessaly {

// Runs `work`; true when it ran to its end, false when a failure ended it and was reported.
bool RunGuarded(const std::function<void()>& work) noexcept;

}  // namespace tessaly
