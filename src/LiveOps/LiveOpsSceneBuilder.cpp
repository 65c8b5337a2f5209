#include "LiveOps/LiveOpsSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Interface/Hud/HudSeams.h"
#include "LiveOps/Boosts/BoostsSceneBuild.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara {

void AddLiveOpsToGameScene() {
    using Engine::GameObject;
    Engine::Transform* root = GameObject::Create("LiveOps")->transform();
    GameObject::Create("UfoBank", root)->AddComponent<UfoBank>();
    GameObject::Create("GalaxyClubSubscriptionManager", root)->AddComponent<GalaxyClubSubscriptionManager>();
    GameObject::Create("DailyRewardsManager", root)->AddComponent<DailyRewardsManager>();
    GameObject::Create("SpecialEventManager", root)->AddComponent<SpecialEventManager>();
    Boosts::AddBoostsToGameScene();
    HudSeams::Get().canCollectDailyReward = [] {
        return DailyRewardsManager::Instance != nullptr && DailyRewardsManager::Instance->CanCollectDailyReward();
    };
}

}  // namespace Ondara
