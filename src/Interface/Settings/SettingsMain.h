#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The settings menu's buttons: the pages of the menu (settings, time machine,
// statistics, about), the shortcuts to other panels and the prestige
// confirmation.
class SettingsMain : public Engine::SceneSingleton<SettingsMain> {
public:
    // The about page's account-id text.
    Engine::Ref<Engine::UIText> ID_2;
    // The player's backend device id, public account id and store sign-in id.
    std::string id;
    std::string id2;
    std::string storeId;
    Engine::Ref<Engine::GameObject> prestigeSurePanel;

    void OpenSettingsMain();
    void OpenSettingsSetting();
    void OpenTimeMachine();
    void OpenStats();
    void OpenAbout();
    void SureScreen();
    void OpenPrestigeSurePanel();
    void ClosePrestigeSurePanel();
    void Universe();
    void OpenRateUsPanel();
    void Turret();
    void UfoStore();
    void IdClose();
    void IdOpen() {}
    void FillIDs();
};

}  // namespace Ondara
