/*
 * Assembles the live-ops part of the game scene and connects it to the save system, the turret
 * panel and the HUD. Most builders hang their objects under one "LiveOps" root. The connections
 * are callbacks that get or look up their object when they run, so none of them holds a pointer to
 * a scene object that may be gone by then.
 */
#include "LiveOps/LiveOpsSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Interface/Hud/HudSeams.h"
#include "LiveOps/Boosts/BoostsSceneBuild.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Rewards/RewardsSceneBuild.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/Rewards/UfoBankSceneBuild.h"
#include "LiveOps/Purchases/PurchasesSceneBuild.h"
#include "LiveOps/Shop/ShopSceneBuild.h"
#include "LiveOps/Shop/UFOMarket.h"
#include "LiveOps/Snowman/SnowmanSceneBuild.h"
#include "LiveOps/SpecialEvents/SpecialEventsSceneBuild.h"
#include "LiveOps/Wheel/WheelSceneBuild.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/MeteorTurretDisplay.h"

namespace Ondara {

void AddLiveOpsToGameScene() {
    using Engine::GameObject;
    Engine::Transform* root = GameObject::Create("LiveOps")->transform();
    AddGemCollectorToGameScene(root);
    using Storage::LocalData;
    // The bank's gems and its level are two separate steps with their own keys: the gems are
    // written as an amount, the level as an integer.
    SaveManagerScript::SetStep(SaveStep::GATHERED_GEM, SaveManagerScript::WhileExists<UfoBank>(
                                                           [](SaveWriter& w, UfoBank& m) { w.Amount(LocalData::GatheredGem, m.gatheredGem); }));
    SaveManagerScript::SetStep(SaveStep::BANK_LEVEL, SaveManagerScript::WhileExists<UfoBank>(
                                                         [](SaveWriter& w, UfoBank& m) { w.Int(LocalData::BankLevel, m.ufoBankLevel); }));
    // Its own root: it survives scene loads, the rest of the live ops do not.
    if (GalaxyClubSubscriptionManager::Instance == nullptr) {
        // Created only when none is alive, so building the game scene again keeps the surviving
        // manager and the membership state it holds.
        GameObject::Create("GalaxyClubSubscriptionManager")->AddComponent<GalaxyClubSubscriptionManager>();
    }
    SpecialEvents::AddSpecialEventsToGameScene(root);
    Boosts::AddBoostsToGameScene();
    WheelOfFortune::AddWheelToGameScene(root);
    Snowman::AddSnowmanToGameScene(root);
    IAP::AddPurchasesToGameScene();
    Shop::AddShopToGameScene();
    // After the shop: its calendar panel and its daily cells come from here.
    Shop::DailyRewards::AddDailyRewardsToGameScene(root);
    // The turret's panel is optional: without the manager, its object or the display component, no
    // purchase action is set.
    if (const BoostManagement* turret = BoostManagement::Instance; turret != nullptr && turret->turretGO) {
        if (auto* panel = turret->turretGO->GetComponent<UI::Display::MeteorTurretDisplay>()) {
            panel->buyTurret = [] {
                if (UFOMarket::Instance != nullptr) UFOMarket::Instance->MeteorTurret();
            };
        }
    }
    // Answers false while there is no daily rewards manager, so the HUD can ask at any time.
    HudSeams::Get().canCollectDailyReward = [] {
        using Shop::DailyRewards::DailyRewardsManager;
        return DailyRewardsManager::Instance != nullptr && DailyRewardsManager::Instance->CanCollectDailyReward();
    };
}

}  // namespace Ondara
