#pragma once

#include "Engine/Core/PersistentSingleton.h"

namespace Ondara::App {

// Makes the preferences durable when the app leaves the foreground or quits, as a
// phone's preferences store does on its own.
class PreferencesFlusher : public Engine::PersistentSingleton<PreferencesFlusher> {
protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Ondara::App
