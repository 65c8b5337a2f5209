#include "Network/NetworkSceneBuilder.h"

#include <cctype>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Application.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Interface/Settings/SettingsSeams.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "Network/Leaderboards/LeaderboardsSceneBuild.h"
#include "Network/OneSignalScp.h"

namespace Ondara::Network {

namespace {

// "de_DE.UTF-8" -> "DE"; "C", "POSIX" or nothing -> "".
std::string RegionOfLocale(const std::string& locale) {
    const auto underscore = locale.find('_');
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return "";
    std::string region = locale.substr(underscore + 1, 2);
    for (char& c : region) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return region;
}

void AddSession(const NetworkManager::Settings& settings) {
    Engine::GameObject::Create("NetworkManager")->AddComponent<NetworkManager>(settings);
    SaveManagerScript::SetSessionCheck([] { return NetworkManager::Instance != nullptr; });
    SettingsSeams::SetSessionIdsSource([]() -> std::optional<SettingsSeams::SessionIds> {
        const NetworkManager* session = NetworkManager::Instance;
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

}  // namespace

NetworkManager::Settings DesktopSessionSettings(const std::string& backendUrl) {
    NetworkManager::Settings settings;
    settings.rootUrl = backendUrl;
    settings.deviceRegion = [] {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const auto value = Engine::Application::GetEnvironmentVariable(name);
            if (value && !value->empty()) return RegionOfLocale(*value);
        }
        return std::string();
    };
    settings.pushServiceInitialized = [] { return OneSignalScp::Instance != nullptr && OneSignalScp::Instance->IsInitialized; };
    settings.pushServiceId = [] {
        return OneSignalScp::Instance != nullptr ? OneSignalScp::Instance->OneSignalId.value_or("") : std::string();
    };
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
            packs->regionCode = [] {
                return NetworkManager::Instance != nullptr ? NetworkManager::Instance->countryCode : std::nullopt;
            };
        }
    }
    Panels::Leaderboard::AddLeaderboardsToGameScene();
}

}  // namespace Ondara::Network
