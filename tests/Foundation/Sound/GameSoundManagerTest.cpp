/*
 * Plays sounds by name through GameSoundManager and checks which clips reach the effects source
 * and how long the music stays lowered. A sound played with lowering switched on sets the music
 * volume at once and restores it after a span of game time; muted effects skip both the clip and
 * the lowering.
 */
#include <gtest/gtest.h>

#include "Foundation/Panels/PanelsFixture.h"

namespace {

using Ondara::GameSoundManager;
using Testing::PanelsSceneTest;

class GameSoundManagerTest : public PanelsSceneTest {
protected:
    void SetUp() override {
        PanelsSceneTest::SetUp();
        BuildScene();
        sound = scene.soundManager;
        // A clip of known length, for the lowering that lasts as long as the clip.
        sound->soundList.push_back({"longtone", Engine::AudioClip{"Ondara/Sounds/longtone", 1.5f}});
    }

    GameSoundManager* sound = nullptr;
};

TEST_F(GameSoundManagerTest, PlaysTheNamedClipOnceAndUnknownNamesNotAtAll) {
    sound->PlayTheSound("buildhouse");
    sound->PlayTheSound("buildhouse", Engine::Vector3(3, 4, 5));
    sound->PlayTheSound("no such sound");
    // Names are matched with their case, so this one is unknown too, and unknown names are not
    // logged as errors.
    sound->PlayTheSound("BuildHouse");

    EXPECT_EQ(audio.PlayedClips(Source::EFFECTS),
              (std::vector<std::string>{"Ondara/Sounds/buildhouse", "Ondara/Sounds/buildhouse"}));
    EXPECT_EQ(log.Count(Engine::Log::Level::ERROR), 0u);
}

TEST_F(GameSoundManagerTest, LowersTheMusicForTheGivenGameTimeOrTheClipsLength) {
    struct Case {
        const char* clip;
        float reduceLength;
        double gameSeconds;
    };
    // A reduce length of 0 falls back to the clip's own length, here 1.5 seconds.
    const Case cases[] = {{"buildhouse", 2.0f, 2.0}, {"longtone", 0.0f, 1.5}};
    engine.SetTimeScale(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        sound->PlayTheSound(c.clip, true, 0.2f, c.reduceLength);
        EXPECT_FLOAT_EQ(sound->musicAudioSource->volume(), 0.2f);
        // At half speed 2 game seconds take 4 engine seconds: the volume is still 0.2 after 3.9
        // and back to 1 after 4.1.
        engine.RunFor(2 * c.gameSeconds - 0.1);
        EXPECT_FLOAT_EQ(sound->musicAudioSource->volume(), 0.2f);
        engine.RunFor(0.2);
        EXPECT_FLOAT_EQ(sound->musicAudioSource->volume(), 1.0f);
        EXPECT_FLOAT_EQ(audio.volume(Source::MUSIC), 1.0f);
    }
}

TEST_F(GameSoundManagerTest, MutedEffectsPlayNothingAndLeaveTheMusicAlone) {
    sound->SetSFX(false);
    EXPECT_TRUE(audio.muted(Source::EFFECTS));

    sound->PlayTheSound("buildhouse", true, 0.05f, 1);
    EXPECT_TRUE(audio.PlayedClips(Source::EFFECTS).empty());
    EXPECT_FLOAT_EQ(sound->musicAudioSource->volume(), 1.0f);

    sound->SetSFX(true);
    sound->SetMusic(false);
    sound->PlayTheSound("buildhouse");
    EXPECT_EQ(audio.PlayCount("Ondara/Sounds/buildhouse"), 1);
    EXPECT_TRUE(audio.muted(Source::MUSIC));
}

}  // namespace
