#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// Plays the game's short sounds by name on the effects source and owns the
// music source; the settings mute either one.
class GameSoundManager : public Engine::SceneSingleton<GameSoundManager> {
public:
    struct SoundModel {
        std::string soundName;
        Engine::AudioClip soundSource;
    };

    static constexpr float DEFAULT_REDUCED_VOLUME = 0.05f;

    std::vector<SoundModel> soundList;
    Engine::Ref<Engine::AudioSource> sfxAudioSource;
    Engine::Ref<Engine::AudioSource> musicAudioSource;

    // Plays the first clip of that name once; a name without a clip plays
    // nothing. With reduceMusic the music is lowered to volumeToReduce for
    // reduceLength seconds of game time (the clip's length when 0).
    void PlayTheSound(const std::string& soundName, bool reduceMusic = false,
                      float volumeToReduce = DEFAULT_REDUCED_VOLUME, float reduceLength = 0);
    // The position is not used: effects are heard at the camera.
    void PlayTheSound(const std::string& soundName, Engine::Vector3 position);

    void SetMusic(bool active);
    void SetSFX(bool active);
};

}  // namespace Ondara
