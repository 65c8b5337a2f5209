/*
 * Turns a component's clip, mute and volume state into calls on one backend output. Setters store
 * the new state first and then push it, and volume always goes through PushVolume, so a running
 * duck wins over the stored level. Update only counts the duck down.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"

namespace Engine {

AudioBackend& AudioSource::Backend() const {
    static NullAudioBackend silence;  // stateless: stands in when no backend is set
    Runtime* runtime = Runtime::Current();
    AudioBackend* backend = runtime != nullptr ? runtime->audioBackend() : nullptr;
    return backend != nullptr ? *backend : silence;
}

void AudioSource::PushVolume() const { Backend().SetVolume(output, effectiveVolume()); }

void AudioSource::Play() {
    if (!clip.IsValid()) return;
    Backend().Play(output, clip.name, loop);
    playing = true;
}

void AudioSource::Stop() {
    Backend().Stop(output);
    playing = false;
}

// Leaves the playing flag alone, so OnDisable sends no Stop for a source that has only played
// one-shots.
void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (oneShot.IsValid()) Backend().Play(output, oneShot.name, false);
}

void AudioSource::SetMute(bool value) {
    muted = value;
    Backend().SetMute(output, value);
}

void AudioSource::SetVolume(float value) {
    level = std::clamp(value, 0.0f, 1.0f);
    PushVolume();
}

// Zero or negative seconds leave no time to run, so the push sends the normal level and any
// running duck ends.
void AudioSource::Duck(float duckedVolume, float seconds) {
    duckVolume = std::clamp(duckedVolume, 0.0f, 1.0f);
    duckLeft = std::max(0.0f, seconds);
    PushVolume();
}

void AudioSource::OnEnable() {
    // Mute and volume go out before Play so that the clip starts with the right settings.
    Backend().SetMute(output, muted);
    PushVolume();
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    duckLeft = 0;
    if (playing) Stop();
}

void AudioSource::Update() {
    if (duckLeft <= 0) return;
    duckLeft -= Time::unscaledDeltaTime();
    // With level 1, Duck(0.2, 0.5) and frames of 0.25 s, the time left goes 0.5, 0.25, 0, and only
    // then is 1 pushed again.
    if (duckLeft <= TimeState::EPSILON) {
        duckLeft = 0;
        PushVolume();
    }
}

}  // namespace Engine
