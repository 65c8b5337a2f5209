#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The settings menu's buttons: the pages of the menu (settings, time machine,
// statistics, about), the shortcuts to other panels, the prestige
// confirmation, the player's ids, the support mails and the outside links.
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
    // The support mails, opened as mail links.
    void SendEmail();
    void SendFeedbacks();
    void TranslationMail();
    // The platform's URL escaping of text (spaces as "%20").
    static std::string MyEscapeURL(const std::string& text);
    void Facebook();
    void Discord();
    void Instagram();
    void TermsPage();
    void PrivacyPage();
};

}  // namespace Ondara
