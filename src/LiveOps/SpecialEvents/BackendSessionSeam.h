#pragma once

#include <functional>
#include <string>

namespace Ondara::SpecialEvents {

// What the live events ask of the backend session, which is built above
// them. The session's scene contributor fills the slot; per runtime.
struct BackendSession {
    bool configured = false;  // a backend address is set
    bool dataLoaded = false;  // the session's start-up chain has finished
    std::string countryCode;  // empty until the region is known
};

void SetBackendSessionSource(std::function<BackendSession()> source);
// Without a source there is no session, so no backend.
BackendSession CurrentBackendSession();
// The session's data counts as loaded at once when no backend is configured.
bool BackendDataLoaded();

}  // namespace Ondara::SpecialEvents
