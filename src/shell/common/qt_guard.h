// The one place where a failure meets Qt. Qt may not be unwound by an exception, so every entry
// from Qt into the program (a signal, an event) runs its work through RunGuarded: a failure ends
// that work with every handler it ran inside, and the default error handler reports it once.
//
// The program's own signals run their slots inside such work, nested and in order. A failure may
// not unwind Qt's emission either, so it is carried across it: a slot runs its work through
// Carried, which keeps the failure, and the emitter calls ThrowCarriedFailure after each emit,
// which throws it on from there. Later slots of the emission run nothing once one has failed.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace tessaly {

// Runs `work`; true when it ran to its end, false when a failure ended it and was reported.
bool RunGuarded(const std::function<void()>& work) noexcept;
// The same for work inside a widget's own event that the report's box could end: the box takes
// the focus, and an item view deletes the editor that loses it while its event still runs. The
// failure is reported once the event is over.
bool RunGuardedReportingLater(const std::function<void()>& work) noexcept;

// True while a failure is carried from a slot back to its emitter.
bool CarriesFailure() noexcept;
// Keeps the failure being handled until ThrowCarriedFailure.
void CarryCurrentFailure() noexcept;
// Throws the failure that a slot of the last emission carried, if any.
void ThrowCarriedFailure();

// A slot that runs `work` and carries its failure back to the emitter.
template <class Work>
auto Carried(Work work) {
  return [work = std::move(work)](auto&&... arguments) {
    if (CarriesFailure()) return;
    try {
      work(std::forward<decltype(arguments)>(arguments)...);
    } catch (...) {
      CarryCurrentFailure();
    }
  };
}

}  // namespace tessaly
