#pragma once

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {

// A player of clips on one of the backend's two sources (the runtime's audio
// backend; none: silence). Music plays its clip, looping or not; effects play
// one-shots that overlap. Mute and volume go to the backend's source. Duck
// lowers the volume for a while (unscaled seconds) and then restores it; a
// later duck replaces an earlier one.
class AudioSource : public Behaviour {
public:
    AudioBackend::Source output = AudioBackend::Source::EFFECTS;
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip& oneShot);
    bool isPlaying() const { return playing; }

    bool mute() const { return muted; }
    void SetMute(bool value);
    float volume() const { return level; }
    void SetVolume(float value);

    void Duck(float duckedVolume, float seconds);
    bool isDucked() const { return duckLeft > 0; }
    // What the backend is told: the ducked volume while ducked.
    float effectiveVolume() const { return isDucked() ? duckVolume : level; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AudioBackend& Backend() const;
    void PushVolume() const;

    float level = 1;
    bool muted = false;
    bool playing = false;
    float duckVolume = 1;
    double duckLeft = 0;
};

}  // namespace Engine
