/*
 * Carries three on/off switches between the key store, the settings panel and the things they
 * control. Awake applies the sound switches alone, and Start adds the stored performance switch.
 * The three switch buttons go through Flip, which changes the mirror, stores it, redraws the
 * toggle and reapplies everything.
 */
#include "Foundation/Sound/GameSettings.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

namespace {

using Storage::LocalData;
using Storage::LocalDatabase;

constexpr int ON = 1;
constexpr int OFF = 0;

// Without a key store every switch reads as off and nothing is written.
int Read(const Storage::StoredKey& key) {
    LocalDatabase* database = LocalDatabase::Instance;
    return database != nullptr ? database->GetInt(key) : OFF;
}

void Write(const Storage::StoredKey& key, int value) {
    if (LocalDatabase* database = LocalDatabase::Instance) database->Set(key, value);
}

}  // namespace

void GameSettings::Awake() { ApplyAudioSettings(); }

void GameSettings::Start() {
    // Loaded before ApplySettings, which takes this switch from the mirror and not from the store;
    // the first pass would otherwise use the field's initial 0.
    lowPerformanceSetting = Read(LocalData::PerformanceSetting);
    ApplySettings();
    if (GameSoundManager* sound = GameSoundManager::Instance) sound->PlayTheSound(FIRST_OPENING_SOUND);
    fpsListener = SoundSeams::FpsDropped().Subscribe([this] { HandlingLowPerformance(); });
}

// The handler captures this object by pointer, so the subscription made in Start must not outlive
// its use.
void GameSettings::OnDisable() { fpsListener.Reset(); }

void GameSettings::ApplyAudioSettings() {
    // The stored flag marks the defaults as written: music and effects are switched on once, and a
    // player's later choice to turn them off survives the next start.
    if (Read(LocalData::DefaultSoundSetting) != ON) {
        Write(LocalData::MusicSetting, ON);
        Write(LocalData::SfxSetting, ON);
        Write(LocalData::DefaultSoundSetting, ON);
    }
    // Without a key store both switches read as off here, so both sources end up muted.
    musicSetting = Read(LocalData::MusicSetting);
    sfxSetting = Read(LocalData::SfxSetting);
    if (GameSoundManager* sound = GameSoundManager::Instance) {
        sound->SetMusic(musicSetting == ON);
        sound->SetSFX(sfxSetting == ON);
    }
}

void GameSettings::ApplySettings() {
    SoundSeams::SetQualityLevel(lowPerformanceSetting == ON ? 0 : 1);
    ApplyAudioSettings();
    if (normalBlur) normalBlur->SetActive(lowPerformanceSetting == OFF);
    if (lowPerfBlur) lowPerfBlur->SetActive(lowPerformanceSetting != OFF);
}

void GameSettings::Flip(int& mirror, const Storage::StoredKey& key, const Engine::Ref<Engine::GameObject>& toggle) {
    mirror = mirror == ON ? OFF : ON;
    // Must come before ApplySettings, which reads the sound switches back from the store and would
    // replace the new mirror value with the old one.
    Write(key, mirror);
    SoundSeams::SwapToggle(toggle.Get(), mirror == ON);
    ApplySettings();
}

void GameSettings::SettingMusicButton() { Flip(musicSetting, LocalData::MusicSetting, musicToggle); }

void GameSettings::SettingSfxButton() { Flip(sfxSetting, LocalData::SfxSetting, sfxToggle); }

void GameSettings::SettingLowPerformanceButton() {
    Flip(lowPerformanceSetting, LocalData::PerformanceSetting, lowPerformanceToggle);
}

void GameSettings::PrivacyAndDataButton() { Engine::Application::OpenURL(PRIVACY_POLICY_URL); }

void GameSettings::TermsOfUseButton() { Engine::Application::OpenURL(TERMS_OF_USE_URL); }

void GameSettings::HandlingLowPerformance() {
    // Set rather than flipped, so a repeated signal leaves the mode on.
    lowPerformanceSetting = ON;
    Write(LocalData::PerformanceSetting, ON);
    Write(LocalData::LowFpsSetting, ON);
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->SceneOpener(LOW_PERFORMANCE_PANEL, 0, false);
    ApplySettings();
}

}  // namespace Ondara
