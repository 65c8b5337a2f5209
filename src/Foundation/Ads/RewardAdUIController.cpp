/*
 * Pays the claimed reward through the notification manager and puts the claim panel and button
 * away; a missing manager, panel or button is skipped without stopping the other steps.
 */
#include "Foundation/Ads/RewardAdUIController.h"

#include "Foundation/Notifications/NotifManager.h"

namespace Ondara::Ads {

void RewardAdUIController::ClaimAdReward() {
    if (NotifManager::Instance != nullptr) NotifManager::Instance->GiveRewardAd();
    if (Engine::GameObject* panel = shuttleClaimPanel.Get()) panel->SetActive(false);
    if (Engine::Button* button = shuttleClaimButton.Get()) button->gameObject()->SetActive(false);
}

void RewardAdUIController::ShowShuttleClaimButton() {
    if (Engine::Button* button = shuttleClaimButton.Get()) button->gameObject()->SetActive(true);
}

}  // namespace Ondara::Ads
