/*
 * Plays named clips through SDL_mixer, and does nothing when the audio device cannot be opened.
 * The constructor sets open once the device is ready, and playback and volume calls test it before
 * touching the mixer. Play and Preload go through Music or Effect, which look the clip up in their
 * own cache and load it on a miss. Volume and mute are stored per source and meet in MixerVolume,
 * whose result ApplyVolume hands to the mixer.
 */
#include "Engine/Sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

namespace Engine::Sdl {

SdlAudioBackend::SdlAudioBackend() : SdlAudioBackend(Options{}) {}

SdlAudioBackend::SdlAudioBackend(Options options) : options(std::move(options)) {
    // The parameter hides the member and has been moved from, so the body must go through
    // this->options.
    if (this->options.resourceRoots.empty()) this->options.resourceRoots = Resources::DefaultRoots();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[SdlAudioBackend] no audio (") + SDL_GetError() + "); sounds are off");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(this->options.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("[SdlAudioBackend] no audio device (") + Mix_GetError() + "); sounds are off");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    Mix_AllocateChannels(std::max(1, this->options.effectChannels));
    // Has to follow Mix_AllocateChannels: the effects volume is set on the channels that exist at
    // the time of the call.
    ApplyVolume(Source::MUSIC);
    ApplyVolume(Source::EFFECTS);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // The clips must be freed while the mixer is still open. Left to the members' own destruction,
    // they would go after Mix_CloseAudio, because members are destroyed after this body.
    chunks.clear();
    tracks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::FileOf(const std::string& clip) {
    auto file = Resources::FindFile(options.resourceRoots, clip, EXTENSIONS);
    if (!file) Log::Warning("[SdlAudioBackend] no sound file for \"" + clip + "\"");
    return file ? file->string() : std::string();
}

// The cached clip, loading it on first use; a failure is cached as null.
template <typename Handle, typename Load>
typename Handle::pointer SdlAudioBackend::Cached(std::unordered_map<std::string, Handle>& cache, const std::string& clip,
                                                 Load load) {
    if (auto found = cache.find(clip); found != cache.end()) return found->second.get();
    Handle handle;
    if (const std::string file = FileOf(clip); !file.empty()) {
        handle.reset(load(file.c_str()));
        if (!handle) Log::Warning("[SdlAudioBackend] cannot load " + file + ": " + Mix_GetError());
    }
    return cache.emplace(clip, std::move(handle)).first->second.get();
}

Mix_Chunk* SdlAudioBackend::Effect(const std::string& clip) {
    return Cached(chunks, clip, [](const char* file) { return Mix_LoadWAV(file); });
}

Mix_Music* SdlAudioBackend::Music(const std::string& clip) {
    return Cached(tracks, clip, [](const char* file) { return Mix_LoadMUS(file); });
}

bool SdlAudioBackend::Preload(Source source, const std::string& clip) {
    if (!open) return false;
    return source == Source::MUSIC ? Music(clip) != nullptr : Effect(clip) != nullptr;
}

// A muted source still plays, silently, so unmuting brings back a loop in progress.
void SdlAudioBackend::Play(Source source, const std::string& clip, bool loop) {
    if (!open) return;
    if (source == Source::MUSIC) {
        // Starting a track replaces the one in progress, while a clip that did not load leaves it
        // playing. A loop count of -1 repeats without end; 0 plays once.
        if (Mix_Music* track = Music(clip)) Mix_PlayMusic(track, loop ? -1 : 0);
    } else if (Mix_Chunk* chunk = Effect(clip)) {
        // Channel -1 picks the first free one; when all are busy the new effect is not played.
        Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
}

void SdlAudioBackend::Stop(Source source) {
    if (!open) return;
    if (source == Source::MUSIC) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(-1);
    }
}

void SdlAudioBackend::SetVolume(Source source, float volume01) {
    // NaN and infinities become full volume, since clamp would let NaN through. The value is
    // stored even without a device.
    ChannelOf(source).volume = std::isfinite(volume01) ? std::clamp(volume01, 0.0f, 1.0f) : 1.0f;
    ApplyVolume(source);
}

void SdlAudioBackend::SetMute(Source source, bool muted) {
    ChannelOf(source).muted = muted;
    ApplyVolume(source);
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (!open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

int SdlAudioBackend::MixerVolume(Source source) const {
    const Channel& channel = ChannelOf(source);
    // Muting leaves channel.volume alone, so unmuting restores it: 0.5 of 128 gives 64, 0 while
    // muted, then 64 again.
    return channel.muted ? 0 : static_cast<int>(std::lround(channel.volume * MIX_MAX_VOLUME));
}

void SdlAudioBackend::ApplyVolume(Source source) {
    if (!open) return;
    if (source == Source::MUSIC) {
        Mix_VolumeMusic(MixerVolume(source));
    } else {
        Mix_Volume(-1, MixerVolume(source));
    }
}

bool SdlAudioBackend::IsPlaying(Source source) const {
    if (!open) return false;
    // Paused sounds still count as playing here.
    return source == Source::MUSIC ? Mix_PlayingMusic() != 0 : Mix_Playing(-1) > 0;
}

}  // namespace Engine::Sdl
