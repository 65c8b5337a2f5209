#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Foundation/Storage/StoredKey.h"

namespace Ondara {

// The player's switches for music, sound effects and low-performance mode:
// kept in the key store, applied to the sound sources, the quality level and
// the choice of blur backdrop. Turns low-performance mode on by itself when
// the frame rate drops.
class GameSettings : public Engine::Behaviour {
public:
    // The maker's pages opened from the settings panel.
    static constexpr const char* PRIVACY_POLICY_URL = "https://ondara.example/privacy-policy";
    static constexpr const char* TERMS_OF_USE_URL = "https://ondara.example/terms-of-use";
    static constexpr const char* LOW_PERFORMANCE_PANEL = "lowResPanel";
    static constexpr const char* FIRST_OPENING_SOUND = "firstopening";

    // Mirrors of the stored switches: 1 on, 0 off.
    int musicSetting = 0;
    int sfxSetting = 0;
    int lowPerformanceSetting = 0;
    Engine::Ref<Engine::GameObject> musicToggle;
    Engine::Ref<Engine::GameObject> sfxToggle;
    Engine::Ref<Engine::GameObject> lowPerformanceToggle;
    Engine::Ref<Engine::GameObject> lowPerfBlur;
    Engine::Ref<Engine::GameObject> normalBlur;

    void SettingMusicButton();
    void SettingSfxButton();
    void SettingLowPerformanceButton();
    void PrivacyAndDataButton();
    void TermsOfUseButton();
    // The frame-rate watcher found the game too slow.
    void HandlingLowPerformance();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void ApplyAudioSettings();
    void ApplySettings();
    void Flip(int& mirror, const Storage::StoredKey& key, const Engine::Ref<Engine::GameObject>& toggle);

    Engine::Subscription fpsListener;
};

}  // namespace Ondara
