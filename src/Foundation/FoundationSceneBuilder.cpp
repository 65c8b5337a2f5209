#include "Foundation/FoundationSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Analytics/Hosts/AnalyticsFacebook.h"
#include "Foundation/Analytics/Hosts/AnalyticsHostSettings.h"
#include "Foundation/Analytics/Hosts/AppsFlyerObjectScript.h"
#include "Foundation/Analytics/Hosts/GameAnalyticsManager.h"
#include "Foundation/Analytics/Hosts/GameplayTimeTracker.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Config/ABTestsManager.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Ondara {

namespace {

// The hosts of the analytics services, kept from the first load on (a later
// load's copies remove themselves), and the play-time tracker of this load.
void AddAnalyticsHosts() {
    using Engine::GameObject;
    auto* appsFlyer = GameObject::Create("AppsFlyerObject")->AddComponent<Analytics::AppsFlyerObjectScript>();
    if (Analytics::AppsFlyerObjectScript::Instance == appsFlyer) {
        const Analytics::AnalyticsHostSettings settings = Analytics::AnalyticsHostSettings::Load();
        appsFlyer->devKey = settings.appsFlyerDevKey;
        appsFlyer->appID = settings.appsFlyerAppId;
        appsFlyer->isDebug = settings.appsFlyerIsDebug;
        appsFlyer->getConversionData = settings.appsFlyerGetConversionData;
    }
    GameObject::Create("AnalyticsFacebook")->AddComponent<Analytics::AnalyticsFacebook>();
    GameObject::Create("GameAnalyticsManager")->AddComponent<Analytics::GameAnalyticsManager>();
    GameObject::Create("GameplayTimeTracker")->AddComponent<Analytics::GameplayTimeTracker>();
}

}  // namespace

PanelsScene AddFoundationToGameScene() {
    // First, so that the services are up before anything reports to them.
    AddAnalyticsHosts();
    PanelsScene panels = AddPanelsToGameScene();
    Engine::GameObject::Create("NotifManager")->AddComponent<NotifManager>();
    // Kept from the first load on; a later load's copy removes itself.
    Engine::GameObject::Create("QuillonAnalytics")->AddComponent<Analytics::QuillonAnalytics>();
    Engine::GameObject::Create("RewardedAdManager")->AddComponent<RewardedAdManager>();
    Engine::GameObject::Create("ABTestsManager")->AddComponent<ABTestsManager>();
    // The subsystems fill in their parts of the copy with SaveManagerScript::SetStep.
    Engine::GameObject::Create("SaveManagerScript")->AddComponent<SaveManagerScript>();
    return panels;
}

}  // namespace Ondara
