/*
 * Holds one callback in the current runtime's state and runs it on request.
 */
#include "Foundation/Analytics/LocalEvents/SpecialEventSeams.h"

#include "Engine/Core/Runtime.h"

namespace Ondara::Analytics::SpecialEventSeams {

namespace {

struct SeamState {
    std::function<void()> updater;
};

SeamState& State() { return Engine::Runtime::Require().GetExtension<SeamState>(); }

}  // namespace

void UpdateActiveEventDiscounts() {
    // Calls a copy, so an updater that replaces or clears the installed one stays alive until it
    // returns.
    if (const auto updater = State().updater) updater();
}

void SetActiveEventDiscountsUpdater(std::function<void()> updater) { State().updater = std::move(updater); }

}  // namespace Ondara::Analytics::SpecialEventSeams
