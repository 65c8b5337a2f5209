/*
 * Writes the current runtime's preferences out on pause and on quit; resuming writes nothing, and
 * without a runtime or a store the call does nothing.
 */
#include "App/PreferencesFlusher.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PreferencesStore.h"

namespace Ondara::App {

namespace {
void Flush() {
    if (auto* runtime = Engine::Runtime::Current(); runtime != nullptr && runtime->preferences() != nullptr) {
        runtime->preferences()->Flush();
    }
}
}  // namespace

void PreferencesFlusher::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void PreferencesFlusher::OnApplicationQuit() { Flush(); }

}  // namespace Ondara::App
