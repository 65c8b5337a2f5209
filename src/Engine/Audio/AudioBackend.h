#pragma once

#include <string>

namespace Engine {

// Plays named clips; the desktop backend uses SDL_mixer, tests a recording one.
class AudioBackend {
public:
    enum class Source { MUSIC, EFFECTS };
    virtual ~AudioBackend() = default;
    // Clip names are paths under resources/ without extension ("Game/Sounds/click").
    virtual void Play(Source source, const std::string& clip, bool loop) = 0;
    virtual void Stop(Source source) = 0;
    virtual void SetVolume(Source source, float volume01) = 0;
    virtual void SetMute(Source source, bool muted) = 0;
    // Holds every sound where it is (both sources) until resumed; see AudioListener.
    virtual void SetPaused(bool paused) { (void)paused; }
};

class NullAudioBackend final : public AudioBackend {
public:
    void Play(Source, const std::string&, bool) override {}
    void Stop(Source) override {}
    void SetVolume(Source, float) override {}
    void SetMute(Source, bool) override {}
};

}  // namespace Engine
