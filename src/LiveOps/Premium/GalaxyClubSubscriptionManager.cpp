#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

#include "Foundation/Ads/RewardedAdManager.h"

namespace Ondara {

void GalaxyClubSubscriptionManager::Update() {
    if (RewardedAdManager::Instance != nullptr) RewardedAdManager::Instance->RemoveAds = IsPremiumActive();
}

}  // namespace Ondara
