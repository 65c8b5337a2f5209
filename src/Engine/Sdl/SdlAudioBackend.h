#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace Engine::Sdl {

// Named clips over SDL_mixer: music streams on the music source, effects mix
// on the free channels of the effects source. Clips are resources/<name>.wav
// or .ogg, loaded on first use and kept. Without an audio device (a CI
// machine) it warns once and plays nothing.
class SdlAudioBackend final : public AudioBackend {
public:
    struct Options {
        std::vector<std::filesystem::path> resourceRoots;  // empty: the built-in resource folders
        int frequency = 44100;
        int effectChannels = 16;
    };

    SdlAudioBackend();
    explicit SdlAudioBackend(Options options);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(Source source, const std::string& clip, bool loop) override;
    void Stop(Source source) override;
    void SetVolume(Source source, float volume01) override;
    void SetMute(Source source, bool muted) override;
    void SetPaused(bool paused) override;

    bool available() const { return open; }
    // Loads the clip for the source now; false when it has no loadable file.
    bool Preload(Source source, const std::string& clip);
    bool IsPlaying(Source source) const;
    // 0..MIX_MAX_VOLUME as the mixer applies it (0 while muted).
    int MixerVolume(Source source) const;

    static constexpr const char* EXTENSIONS[] = {".wav", ".ogg"};

private:
    struct MixerDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerDeleter>;
    using MusicPtr = std::unique_ptr<Mix_Music, MixerDeleter>;

    struct Channel {
        float volume = 1;
        bool muted = false;
    };

    template <typename Handle, typename Load>
    typename Handle::pointer Cached(std::unordered_map<std::string, Handle>& cache, const std::string& clip, Load load);
    Mix_Chunk* Effect(const std::string& clip);
    Mix_Music* Music(const std::string& clip);
    std::string FileOf(const std::string& clip);
    void ApplyVolume(Source source);
    Channel& ChannelOf(Source source) { return source == Source::MUSIC ? music : effects; }
    const Channel& ChannelOf(Source source) const { return source == Source::MUSIC ? music : effects; }

    Options options;
    bool open = false;
    Channel music;
    Channel effects;
    // Null entries remember clips that failed, so each is reported once.
    std::unordered_map<std::string, ChunkPtr> chunks;
    std::unordered_map<std::string, MusicPtr> tracks;
};

}  // namespace Engine::Sdl
