/*
 * Plays named clips on one effects source that is kept under the active camera, and can lower the
 * music for a while and bring it back with a timed callback. A missing or muted effects source
 * ends the call before anything else, so the music is not lowered either.
 */
#include "Foundation/Sound/GameSoundManager.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Time/DateTime.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Utils/AsyncTimingUtils.h"

namespace Ondara {

namespace {

constexpr float FULL_VOLUME = 1.0f;

}  // namespace

void GameSoundManager::PlayTheSound(const std::string& soundName, bool reduceMusic, float volumeToReduce,
                                    float reduceLength) {
    Engine::AudioSource* effects = sfxAudioSource.Get();
    if (effects == nullptr || effects->mute()) return;

    // The source moves only when its parent is not the active camera; the zero local position then
    // puts it exactly at the camera.
    if (Engine::Transform* camera = SoundSeams::ActiveCameraTransform();
        camera != nullptr && effects->transform()->parent() != camera) {
        effects->transform()->SetParent(camera, false);
        effects->transform()->SetLocalPosition(Engine::Vector3::zero());
    }
    if (reduceMusic && musicAudioSource) musicAudioSource->SetVolume(volumeToReduce);

    const auto found = std::find_if(soundList.begin(), soundList.end(),
                                    [&](const SoundModel& sound) { return sound.soundName == soundName; });
    float clipLength = 0;
    if (found != soundList.end()) {
        effects->PlayOneShot(found->soundSource);
        clipLength = found->soundSource.length;
    }

    if (reduceMusic) {
        // A 2-second clip with reduceLength 0 keeps the music low for 2 seconds; a name without a
        // clip gives a wait of 0.
        const float wait = reduceLength == 0 ? clipLength : reduceLength;
        // The callback captures nothing and is handed the manager, so no pointer from this call is
        // held through the wait.
        AsyncTimingUtils::WaitAndDo<GameSoundManager>(Engine::TimeSpan::FromSeconds(wait), [](GameSoundManager& sound) {
            if (sound.musicAudioSource) sound.musicAudioSource->SetVolume(FULL_VOLUME);
        });
    }
}

void GameSoundManager::PlayTheSound(const std::string& soundName, Engine::Vector3 position) {
    (void)position;
    PlayTheSound(soundName, false, DEFAULT_REDUCED_VOLUME, 0);
}

void GameSoundManager::SetMusic(bool active) {
    if (musicAudioSource) musicAudioSource->SetMute(!active);
}

// PlayTheSound checks this same mute flag, so no new effect starts while effects are off.
void GameSoundManager::SetSFX(bool active) {
    if (sfxAudioSource) sfxAudioSource->SetMute(!active);
}

}  // namespace Ondara
