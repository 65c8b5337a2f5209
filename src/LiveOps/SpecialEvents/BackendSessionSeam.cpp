/*
 * Keeps one replaceable callback per runtime and calls it afresh for each query, so session values
 * are not cached here and a change shows at the next call.
 */
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"

#include "Engine/Core/Runtime.h"

namespace Ondara::SpecialEvents {

namespace {

struct SeamState {
    std::function<BackendSession()> source;
};

SeamState& State() { return Engine::Runtime::Require().GetExtension<SeamState>(); }

}  // namespace

void SetBackendSessionSource(std::function<BackendSession()> source) { State().source = std::move(source); }

BackendSession CurrentBackendSession() {
    const auto& source = State().source;
    // An unset std::function tests false, which selects the default session.
    return source ? source() : BackendSession{};
}

bool BackendDataLoaded() {
    const BackendSession session = CurrentBackendSession();
    return !session.configured || session.dataLoaded;
}

}  // namespace Ondara::SpecialEvents
