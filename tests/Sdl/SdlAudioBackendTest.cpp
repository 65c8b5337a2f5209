/*
 * Runs the SDL audio backend on the game's own clips and compares its state with what SDL_mixer
 * itself reports. Music and effects are two sources with their own volume, mute and playing state,
 * and the tests change one while watching the other. The remaining tests cover clips that cannot
 * be played and a machine without an audio device, where each backend may log one warning only.
 */
#include "Engine/Sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/LogCapture.h"
#include "support/SourcePaths.h"

namespace {

using Engine::Log;
using Engine::Sdl::SdlAudioBackend;
using Source = Engine::AudioBackend::Source;

TEST(SdlAudioBackendTest, TheGamesClipsLoadAndAreSmall) {
    SdlAudioBackend audio;
    ASSERT_TRUE(audio.available());
    for (const char* name : {"sceneforward1", "sceneback1", "buildhouse", "click", "music"}) {
        const std::string clip = std::string("Ondara/Sounds/") + name;
        EXPECT_TRUE(audio.Preload(Source::EFFECTS, clip)) << name;
        // The limit is 50 * 1024 = 51200 bytes for each WAV file.
        EXPECT_LT(std::filesystem::file_size(Testing::ResourceDir() / (clip + ".wav")), 50u * 1024)
            << name;
    }
    EXPECT_TRUE(audio.Preload(Source::MUSIC, "Ondara/Sounds/music"));
}

TEST(SdlAudioBackendTest, LoopingMusicPlaysUntilStopped) {
    SdlAudioBackend audio;
    audio.Play(Source::MUSIC, "Ondara/Sounds/music", true);
    EXPECT_TRUE(audio.IsPlaying(Source::MUSIC));
    // The short click is looped too, so that it cannot end by itself before the check on the next
    // line.
    audio.Play(Source::EFFECTS, "Ondara/Sounds/click", true);
    EXPECT_TRUE(audio.IsPlaying(Source::EFFECTS));
    audio.Stop(Source::EFFECTS);
    EXPECT_FALSE(audio.IsPlaying(Source::EFFECTS));
    EXPECT_TRUE(audio.IsPlaying(Source::MUSIC));
    audio.Stop(Source::MUSIC);
    EXPECT_FALSE(audio.IsPlaying(Source::MUSIC));
}

TEST(SdlAudioBackendTest, VolumeAndMuteReachTheMixerPerSource) {
    SdlAudioBackend audio;
    audio.SetVolume(Source::MUSIC, 0.5f);
    audio.SetVolume(Source::EFFECTS, 0.25f);
    // Passing -1 asks SDL_mixer for the volume without changing it. Its full volume is 128, so 0.5
    // gives 64 and 0.25 gives 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    EXPECT_EQ(Mix_Volume(-1, -1), 32);
    audio.SetMute(Source::MUSIC, true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(-1, -1), 32);
    audio.SetVolume(Source::MUSIC, 0.75f);  // remembered while muted
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.SetMute(Source::MUSIC, false);
    EXPECT_EQ(Mix_VolumeMusic(-1), 96);

    // Volumes outside 0 to 1 are clamped: 7 becomes full volume and -1 becomes silence. NaN counts
    // as full volume.
    audio.SetVolume(Source::EFFECTS, 7);
    EXPECT_EQ(audio.MixerVolume(Source::EFFECTS), MIX_MAX_VOLUME);
    audio.SetVolume(Source::EFFECTS, -1);
    EXPECT_EQ(audio.MixerVolume(Source::EFFECTS), 0);
    audio.SetVolume(Source::EFFECTS, std::nanf(""));
    EXPECT_EQ(audio.MixerVolume(Source::EFFECTS), MIX_MAX_VOLUME);
}

TEST(SdlAudioBackendTest, MissingAndUnsafeClipsPlayNothingAndWarnOnce) {
    Testing::LogCapture log;
    SdlAudioBackend audio;
    for (int i = 0; i < 3; ++i) audio.Play(Source::EFFECTS, "Ondara/Sounds/nosuchclip", false);
    EXPECT_FALSE(audio.IsPlaying(Source::EFFECTS));
    EXPECT_EQ(log.Count(Log::Level::WARNING), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::WARNING, "nosuchclip"));
    EXPECT_FALSE(audio.Preload(Source::MUSIC, "../resources/Ondara/Sounds/music"));
    EXPECT_FALSE(audio.Preload(Source::EFFECTS, "/etc/passwd"));
}

TEST(SdlAudioBackendTest, WithoutADeviceItWarnsOnceAndDoesNothing) {
    // The override priority makes the hint win over an SDL_AUDIODRIVER environment variable. It
    // has to be set before the backend opens the device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "nosuchdriver", SDL_HINT_OVERRIDE);
    {
        Testing::LogCapture log;
        SdlAudioBackend audio;
        EXPECT_FALSE(audio.available());
        audio.SetVolume(Source::MUSIC, 0.5f);
        audio.SetMute(Source::EFFECTS, true);
        audio.Play(Source::MUSIC, "Ondara/Sounds/music", true);
        audio.Play(Source::EFFECTS, "Ondara/Sounds/nosuchclip", false);
        audio.Stop(Source::MUSIC);
        EXPECT_FALSE(audio.IsPlaying(Source::MUSIC));
        EXPECT_FALSE(audio.Preload(Source::EFFECTS, "Ondara/Sounds/click"));
        EXPECT_EQ(log.Count(Log::Level::WARNING), 1u);
    }
    // The block above has ended the deviceless backend before the driver changes. SDL's dummy
    // driver needs no sound hardware.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudioBackend audio;
    EXPECT_TRUE(audio.available());  // a later backend finds the device again
}

}  // namespace
