#include "Interface/Settings/SettingsMain.h"

#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Core/GameObject.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;

// Every page of the menu replaces whatever panel is open.
void Open(const char* name) { ManagerCalls::OpenScene(name, 0, true); }

void ShowSurePanel(const Engine::Ref<Engine::GameObject>& panel, bool shown) {
    if (Engine::GameObject* object = panel.Get()) object->SetActive(shown);
}

}  // namespace

void SettingsMain::OpenSettingsMain() {
    Open("settingsmain");
    AnalyticsManager::MenuClickEvent.Fire(true, true);
}

void SettingsMain::OpenSettingsSetting() {
    Open("settingssetting");
    AnalyticsManager::SettingsClickEvent.Fire(true, true);
}

void SettingsMain::OpenTimeMachine() {
    Open("settingstimetravel");
    const PrestigeManager* prestige = PrestigeManager::Instance;
    AnalyticsManager::TimeMachineMenuOpenEvent.Fire(
        static_cast<std::int32_t>(prestige != nullptr ? prestige->prestigeGathered : 0.0));
}

void SettingsMain::OpenStats() {
    Open("settingsstats");
    AnalyticsManager::StatsPanelOpenEvent.Fire(true, true);
}

void SettingsMain::OpenAbout() {
    Open("settingsabout");
    AnalyticsManager::AboutPanelOpenEvent.Fire(true, true);
    FillIDs();
}

void SettingsMain::SureScreen() { Open("timetravelsure"); }
void SettingsMain::OpenPrestigeSurePanel() { ShowSurePanel(prestigeSurePanel, true); }
void SettingsMain::ClosePrestigeSurePanel() { ShowSurePanel(prestigeSurePanel, false); }
void SettingsMain::Universe() { Open("language"); }
void SettingsMain::OpenRateUsPanel() { Open("rateus"); }
void SettingsMain::Turret() { Open("turret"); }
void SettingsMain::UfoStore() { Open("ufostore"); }
void SettingsMain::IdClose() { Open("settingsabout"); }

void SettingsMain::FillIDs() {
    Engine::UIText* text = ID_2.Get();
    if (text == nullptr || !text->gameObject()->activeInHierarchy()) return;
    text->text = "<color=#ED1E79>ID:</color>  VANTO-" + id2;
}

}  // namespace Ondara
