/*
 * Builds the objects of the backend session and its companions for the loading and the game scene,
 * and connects them to the rest of the game through callbacks. Both scenes add the session by the
 * same helper; the game scene then adds push, leaderboards, cloud save and promo, and in
 * development builds the cheat mode. The callbacks look up the current singleton when they are
 * called instead of holding the object just made, because a second session copy destroys itself.
 * The desktop settings supply the device's region, push state and consent as functions, so they
 * are read when needed and not at build time.
 */
#include "Network/NetworkSceneBuilder.h"

#include <cctype>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Application.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Utils/DrillCoatingType.h"
#include "Interface/Settings/SettingsSeams.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "Network/CloudSave/CloudSaveManager.h"
#include "Network/CloudSave/OfferPanelsBuild.h"
#include "Network/CloudSave/PromoManager.h"
#include "Network/Leaderboards/LeaderboardsSceneBuild.h"
#include "Network/OneSignalScp.h"
#include "Network/Push/LocalNotification.h"
#include "Network/Push/PushNotificationManager.h"
#include "World/Turret/BoostManagement.h"
#if ONDARA_DEV_BUILD
#include "Interface/Cheats/CheatManager.h"
#include "Tasks/Tutorial/TutorialManager.h"
#endif

namespace Ondara::Network {

namespace {

// "de_DE.UTF-8" -> "DE"; "C", "POSIX" or nothing -> "".
std::string RegionOfLocale(const std::string& locale) {
    const auto underscore = locale.find('_');
    // Two characters must follow the underscore: "de_DE" passes since 2 + 3 is not above 5, while
    // "de_D" gives "".
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return "";
    std::string region = locale.substr(underscore + 1, 2);
    for (char& c : region) {
        // Refuses codes that are not two letters: "es_419" is cut to "41" and gives "". The casts
        // keep the character functions defined for negative chars.
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return region;
}

// Used by both scenes, so the hooks may be installed twice in a run. That does no harm to their
// answers, since they capture nothing and ask NetworkManager::Instance anew.
void AddSession(const NetworkManager::Settings& settings) {
    Engine::GameObject::Create("NetworkManager")->AddComponent<NetworkManager>(settings);
    SaveManagerScript::SetSessionCheck([] { return NetworkManager::Instance != nullptr; });
    SpecialEvents::SetBackendSessionSource([] {
        const NetworkManager* session = NetworkManager::Instance;
        // Without a session the events get a default-made value, so they need no null check of
        // their own.
        if (session == nullptr) return SpecialEvents::BackendSession{};
        // The first field says whether a backend is configured at all: a session started with an
        // empty root URL reports false. An unknown country becomes "".
        return SpecialEvents::BackendSession{!session->NetworkRootUrl().empty(), session->IsDataLoaded, session->countryCode.value_or("")};
    });
    SettingsSeams::SetSessionIdsSource([]() -> std::optional<SettingsSeams::SessionIds> {
        const NetworkManager* session = NetworkManager::Instance;
        // No value means that there is no session; a session without an account still returns ids,
        // with the connection state filled in and hasUser left as it was made.
        if (session == nullptr) return std::nullopt;
        SettingsSeams::SessionIds ids;
        ids.connected = session->IsConnected;
        if (const auto& user = session->User) {
            ids.hasUser = true;
            ids.deviceId = user->Device_id.value_or("");
            ids.accountId = user->VantoId.value_or("");
            ids.storeId = user->Google_id.value_or("");
        }
        return ids;
    });
}

// The kinds the backend knows, by key; those scheduled as the player leaves
// are withdrawn when the player comes back.
std::vector<PushNotificationModel> PushNotificationModels() {
    std::vector<PushNotificationModel> models;
    const auto add = [&models](const std::string& identifier, bool cancelOnResume) {
        PushNotificationModel model;
        model.identifier = identifier;
        model.shouldCancelOnResume = cancelOnResume;
        models.push_back(std::move(model));
    };
    add(PushNotificationManager::SOLAR_PANELS_EMPTY, true);
    add(PushNotificationManager::COLONIES_ARE_ALMOST_FULL, true);
    add(PushNotificationManager::DOUBLE_EARNING_END, true);
    add(PushNotificationManager::DOUBLE_EARNING_COOLDOWN, false);
    add(PushNotificationManager::TURRET_READY, false);
    add(PushNotificationManager::FAST_FORWARD_READY, false);
    add(PushNotificationManager::DAILY_REWARD_READY, false);
    // The coatings use their description strings as identifiers, so changing such a string also
    // changes the key under which the notification is known.
    for (const DrillCoatingType type : {DrillCoatingType::BASIC, DrillCoatingType::SUPER, DrillCoatingType::MEGA}) {
        add(DrillCoatingTypeExtensions::ToDescriptionString(type), false);
    }
    return models;
}

void AddPushNotifications() {
    auto* scheduler = Engine::GameObject::Create("PushNotificationManager")->AddComponent<PushNotificationManager>();
    scheduler->pushNotificationModels = PushNotificationModels();
    Engine::GameObject::Create("LocalNotification")->AddComponent<LocalNotification>();
    // The button is wired through a seam and finds the live LocalNotification when pressed; with
    // none there the press does nothing.
    SettingsSeams::SetReminderButton([](Engine::GameObject* toggle) {
        if (LocalNotification::Instance != nullptr) LocalNotification::Instance->SettingReminderButton(toggle);
    });
    // Wired only if the turret's manager exists at this moment, so it has to be in the scene
    // before this runs. The scheduler, in contrast, is looked up when the turret reports ready.
    if (BoostManagement* turret = BoostManagement::Instance) {
        turret->setTurretReadyPushNotification = [] {
            if (PushNotificationManager::Instance != nullptr) PushNotificationManager::Instance->SetTurretReadyPushNotification();
        };
    }
}

#if ONDARA_DEV_BUILD
// A finished "no" in task form, so that checkCheats can return a task whether or not there is a
// session to ask.
Engine::Task<bool> NoCheats() { co_return false; }

// The cheat mode, kept for the run: the first game scene makes it.
void AddCheatMode() {
    auto* mode = Engine::GameObject::Create("CheatManager")->AddComponent<CheatManager>();
    mode->checkCheats = [] { return NetworkManager::Instance != nullptr ? NetworkManager::Instance->CheckCheats() : NoCheats(); };
    mode->tutorialStepCount = [] {
        const auto* tutorial = Tasks::Tutorial::TutorialManager::Instance;
        // Before the tutorial's manager exists the step count falls back to its constant, so the
        // cheat mode has a number to work with.
        return tutorial != nullptr ? tutorial->StepCount() : Tasks::Tutorial::TutorialManager::STEP_COUNT;
    };
}
#endif

}  // namespace

NetworkManager::Settings DesktopSessionSettings(const std::string& backendUrl) {
    NetworkManager::Settings settings;
    settings.rootUrl = backendUrl;
    settings.deviceRegion = [] {
        // The order follows the POSIX precedence of locale variables. The first one that is not
        // empty decides, even if it names no region: LC_ALL=C with LANG=de_DE.UTF-8 gives "", not
        // "DE".
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const auto value = Engine::Application::GetEnvironmentVariable(name);
            if (value && !value->empty()) return RegionOfLocale(*value);
        }
        return std::string();
    };
    // Goes with pushServiceId below: OneSignalScp stores the id before it raises IsInitialized, so
    // an id read after this turns true is the registered one. No instance reads as not ready.
    settings.pushServiceInitialized = [] { return OneSignalScp::Instance != nullptr && OneSignalScp::Instance->IsInitialized; };
    settings.pushServiceId = [] {
        return OneSignalScp::Instance != nullptr ? OneSignalScp::Instance->OneSignalId.value_or("") : std::string();
    };
    // Consent is the stored value 1 exactly; a missing key store counts as not accepted.
    settings.privacyPolicyAccepted = [] {
        return Storage::LocalDatabase::Instance != nullptr &&
               Storage::LocalDatabase::Instance->GetInt(Storage::LocalData::Policy) == 1;
    };
    return settings;
}

void AddNetworkToLoadingScene(const NetworkManager::Settings& settings) { AddSession(settings); }

void AddNetworkToGameScene() {
    AddSession(DesktopSessionSettings(""));
    Engine::GameObject::Create("OneSignalScp")->AddComponent<OneSignalScp>();
    // The starter packs show their US-only lines by the session's region.
    if (SpecialEventManager* events = SpecialEventManager::Instance) {
        if (IAP::SpecialPacksBadgeDisplay* packs = events->specialPacksBadgeDisplay.Get()) {
            // Asked when the packs need it, because the country may still be unknown while the
            // scene is being built.
            packs->regionCode = [] {
                return NetworkManager::Instance != nullptr ? NetworkManager::Instance->countryCode : std::nullopt;
            };
        }
    }
    AddPushNotifications();
#if ONDARA_DEV_BUILD
    AddCheatMode();
#endif
    Panels::Leaderboard::AddLeaderboardsToGameScene();
    auto* cloudSave = Engine::GameObject::Create("CloudSaveManager")->AddComponent<CloudSaveManager>();
    auto* promo = Engine::GameObject::Create("PromoManager")->AddComponent<PromoManager>();
    // Comes last because the panels are built onto the cloud save and promo objects made just
    // above. Without a scene manager both objects still exist, but their panels are not built.
    if (GameSceneManager* navigator = GameSceneManager::Instance) BuildOfferPanels(*navigator, *cloudSave, *promo);
}

}  // namespace Ondara::Network
