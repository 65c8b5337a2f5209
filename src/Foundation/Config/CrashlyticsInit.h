#pragma once

#include <string>

#include "Engine/Core/PersistentSingleton.h"

namespace Services {
class RemoteConfigService;
}

namespace Ondara {

// Stand-in until its subsystem is built: readers of remote values (the boost
// and task loaders, the event dates, the session) rely on Instance,
// RemoteConfigFetched() and GetString(key) (the active text of a key, empty
// while nothing is installed).
class CrashlyticsInit : public Engine::PersistentSingleton<CrashlyticsInit> {
public:
    bool FirebaseInitialized() const { return firebaseInitialized; }
    bool RemoteConfigFetched() const { return remoteConfigFetched; }
    std::string GetString(const std::string& key) const;

private:
    bool firebaseInitialized = false;
    bool remoteConfigFetched = false;
};

}  // namespace Ondara
