/*
 * Keeps the pause flag as an extension of the current runtime and forwards each change to its
 * backend; without a runtime, reads give false and changes are dropped, without a backend the flag
 * is still stored.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

struct AudioPauseState {
    bool paused = false;
};

}  // namespace

bool AudioListener::pause() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->GetExtension<AudioPauseState>().paused;
}

void AudioListener::SetPause(bool paused) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    runtime->GetExtension<AudioPauseState>().paused = paused;
    if (AudioBackend* backend = runtime->audioBackend()) backend->SetPaused(paused);
}

}  // namespace Engine
