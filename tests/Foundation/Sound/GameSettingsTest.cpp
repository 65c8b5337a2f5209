/*
 * Builds a panels scene in the test engine and checks how GameSettings takes its music, effects
 * and performance switches from the local database, applies them to the audio sources, quality
 * level and backdrop, and writes changes back. Stored values have to be in place before the scene
 * is built, because they are applied while it starts. After that the tests press buttons or raise
 * the frame-rate signal and compare the stored number with its effect, so a switch that is saved
 * but not applied fails too.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Platform/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Panels/PanelsFixture.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"

namespace {

using Ondara::GameSettings;
using Ondara::Storage::LocalData;
using Testing::PanelsSceneTest;

class GameSettingsTest : public PanelsSceneTest {
protected:
    void Store(const Ondara::Storage::StoredKey& key, int value) { database->Set(key, value); }
    // Reads whole-number keys; a key that was never written gives 0, so a 0 here does not prove
    // that anything was stored.
    int Stored(const Ondara::Storage::StoredKey& key) { return database->GetInt(key); }
    GameSettings* settings() const { return scene.settings; }
    // Asks for one backdrop on and the other off, so both helpers are false when the two are shown
    // together or not at all; neither is the plain opposite of the other.
    bool LowPerformanceBackdrop() const {
        return settings()->lowPerfBlur->activeSelf() && !settings()->normalBlur->activeSelf();
    }
    bool NormalBackdrop() const { return settings()->normalBlur->activeSelf() && !settings()->lowPerfBlur->activeSelf(); }
};

TEST_F(GameSettingsTest, FirstRunSwitchesMusicAndEffectsOn) {
    scene = Ondara::AddPanelsToGameScene();
    engine.Step();

    EXPECT_EQ(Stored(LocalData::MusicSetting), 1);
    EXPECT_EQ(Stored(LocalData::SfxSetting), 1);
    EXPECT_EQ(Stored(LocalData::DefaultSoundSetting), 1);
    EXPECT_FALSE(audio.muted(Source::MUSIC));
    EXPECT_FALSE(audio.muted(Source::EFFECTS));
    EXPECT_EQ(audio.PlayedClips(Source::MUSIC), std::vector<std::string>{"Ondara/Sounds/music"});
    EXPECT_EQ(audio.PlayedClips(Source::EFFECTS), std::vector<std::string>{"Ondara/Sounds/firstopening"});
    EXPECT_EQ(Ondara::SoundSeams::QualityLevel(), 1);
    EXPECT_TRUE(NormalBackdrop());
}

TEST_F(GameSettingsTest, StoredSwitchesAreAppliedAtStart) {
    // The value the first run leaves behind; with it in place, the 0 for music below is kept and
    // not replaced by the defaults.
    Store(LocalData::DefaultSoundSetting, 1);
    Store(LocalData::MusicSetting, 0);
    Store(LocalData::SfxSetting, 1);
    Store(LocalData::PerformanceSetting, 1);
    BuildScene();

    EXPECT_EQ(settings()->musicSetting, 0);
    EXPECT_EQ(settings()->sfxSetting, 1);
    EXPECT_EQ(settings()->lowPerformanceSetting, 1);
    EXPECT_TRUE(scene.soundManager->musicAudioSource->mute());
    EXPECT_FALSE(scene.soundManager->sfxAudioSource->mute());
    EXPECT_EQ(Ondara::SoundSeams::QualityLevel(), 0);
    EXPECT_TRUE(LowPerformanceBackdrop());
}

TEST_F(GameSettingsTest, EachToggleFlipsItsSwitchAndTwiceRestoresIt) {
    BuildScene();
    struct Case {
        const char* name;
        void (GameSettings::*press)();
        const Ondara::Storage::StoredKey& key;
        std::function<bool()> switchedOff;
    };
    const Case cases[] = {
        {"music", &GameSettings::SettingMusicButton, LocalData::MusicSetting,
         [&] { return audio.muted(Source::MUSIC); }},
        {"effects", &GameSettings::SettingSfxButton, LocalData::SfxSetting,
         [&] { return audio.muted(Source::EFFECTS); }},
        // Low performance is off at first: pressing it turns it on.
        {"low performance", &GameSettings::SettingLowPerformanceButton, LocalData::PerformanceSetting,
         [&] { return Ondara::SoundSeams::QualityLevel() == 1 && NormalBackdrop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Stored(c.key);
        const bool offBefore = c.switchedOff();
        (settings()->*c.press)();
        // Switches hold 0 or 1, so 1 - before is the flipped value: 1 becomes 0 and 0 becomes 1.
        EXPECT_EQ(Stored(c.key), 1 - before);
        EXPECT_NE(c.switchedOff(), offBefore);
        (settings()->*c.press)();
        EXPECT_EQ(Stored(c.key), before);
        EXPECT_EQ(c.switchedOff(), offBefore);
    }
}

TEST_F(GameSettingsTest, AFrameRateDropTurnsLowPerformanceOnForGood) {
    // The loader drops the returned panels, so scene keeps describing the first scene after the
    // load; the checks made then go through statics instead.
    Engine::SceneManager::RegisterScene(1, "GameScene", [] { Ondara::AddPanelsToGameScene(); });
    BuildScene();

    Ondara::SoundSeams::FpsDropped().Invoke();
    EXPECT_EQ(settings()->lowPerformanceSetting, 1);
    EXPECT_EQ(Stored(LocalData::PerformanceSetting), 1);
    EXPECT_EQ(Stored(LocalData::LowFpsSetting), 1);
    EXPECT_TRUE(navigator->CheckSceneOpen("lowResPanel"));
    EXPECT_TRUE(LowPerformanceBackdrop());
    EXPECT_EQ(Ondara::SoundSeams::QualityLevel(), 0);

    // The next load of the game scene starts in low-performance mode.
    Ondara::SoundSeams::SetQualityLevel(1);
    // The quality level was put back to 1 just before, so the 0 read after the load must come from
    // the stored switch being applied again.
    Engine::SceneManager::LoadScene(1);
    ASSERT_TRUE(engine.RunUntil([] { return Engine::SceneManager::GetActiveScene().buildIndex == 1; }, 1));
    engine.Step();
    EXPECT_EQ(Ondara::SoundSeams::QualityLevel(), 0);
    EXPECT_FALSE(Ondara::GameSceneManager::Instance->CheckSceneOpen("lowResPanel"));
}

TEST_F(GameSettingsTest, ADisabledSettingsObjectNoLongerHearsDrops) {
    BuildScene();
    // Deactivating ends the object's reaction to the signal: the drop is neither stored nor
    // answered with a panel.
    settings()->gameObject()->SetActive(false);

    Ondara::SoundSeams::FpsDropped().Invoke();
    EXPECT_EQ(Stored(LocalData::LowFpsSetting), 0);
    EXPECT_FALSE(navigator->IsAnySceneOpen());
}

TEST_F(GameSettingsTest, ThePageButtonsOpenTheMakersPages) {
    BuildScene();
    settings()->PrivacyAndDataButton();
    // Checked after each press, since the next one overwrites the last opened address.
    EXPECT_EQ(Engine::Application::lastOpenedURL(), std::string(GameSettings::PRIVACY_POLICY_URL));
    settings()->TermsOfUseButton();
    EXPECT_EQ(Engine::Application::lastOpenedURL(), std::string(GameSettings::TERMS_OF_USE_URL));
}

}  // namespace
