#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace Engine {

// Plays nothing and remembers every call, for tests.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Call {
        enum class Kind { PLAY, STOP, VOLUME, MUTE, PAUSE };
        Kind kind = Kind::PLAY;
        Source source = Source::EFFECTS;
        std::string clip;  // PLAY
        bool loop = false;  // PLAY
        float volume = 1;   // VOLUME
        bool muted = false;  // MUTE
        bool paused = false;  // PAUSE
    };

    void Play(Source source, const std::string& clip, bool loop) override;
    void Stop(Source source) override;
    void SetVolume(Source source, float volume01) override;
    void SetMute(Source source, bool muted) override;
    void SetPaused(bool paused) override;

    const std::vector<Call>& calls() const { return log; }
    void Clear() { log.clear(); }

    // The clips played on a source, in order.
    std::vector<std::string> PlayedClips(Source source) const;
    int PlayCount(const std::string& clip) const;
    // The last volume and mute state set on a source (1 and unmuted before any).
    float volume(Source source) const;
    bool muted(Source source) const;
    // Whether the last pause call held the sound (false before any).
    bool paused() const;

private:
    Call& Record(Call::Kind kind, Source source);

    std::vector<Call> log;
};

}  // namespace Engine
