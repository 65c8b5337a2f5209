/*
 * Takes the player from the gem panel to the chest, and from its claim button to the payment. The
 * chest's active state is the guard: GiveGemReward goes on only while the chest is shown and hides
 * it at the end.
 */
#include "Interface/Ads/GemRewardUIController.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/ManagerCalls.h"

namespace Ondara {

void GemRewardUIController::CloseGemRewardPanel() {
    ManagerCalls::CloseAllScenes();
    if (Engine::GameObject* chest = chestClaimPanel.Get()) chest->SetActive(true);
    ManagerCalls::PlaySound("fullscreenactivate");
}

void GemRewardUIController::GiveGemReward() {
    // The chest goes first: a second tap finds no button to press.
    if (Engine::GameObject* chest = chestClaimPanel.Get(); chest == nullptr || !chest->activeSelf()) return;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->GetFirstGemReward();
    ManagerCalls::PlaySound("news1");
    if (Engine::GameObject* chest = chestClaimPanel.Get()) chest->SetActive(false);
    // Hidden along with the chest, so that a later showing again waits for ShowClaimButton.
    if (Engine::Button* button = claimButton.Get()) button->gameObject()->SetActive(false);
}

void GemRewardUIController::ShowClaimButton() {
    if (Engine::Button* button = claimButton.Get()) button->gameObject()->SetActive(true);
}

}  // namespace Ondara
