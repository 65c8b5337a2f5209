#include "Interface/Hud/DeployAstronautButton.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Interface/Hud/WarningNotif.h"

namespace Ondara {

void DeployAstronautButton::ActivateHoldButton() {
    specialAstronautButton = true;
    if (bigAstronautButton) bigAstronautButton->SetActive(false);
    if (advancedBigAstronautButton) advancedBigAstronautButton->SetActive(true);
}

void DeployAstronautButton::PlayCreateSound() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    if (astroCreateSoundTimer > SOUND_INTERVAL && wallet != nullptr && wallet->astronautInRocket >= 1) {
        ManagerCalls::PlaySound("astrocreate");
        astroCreateSoundTimer = 0;
    }
}

void DeployAstronautButton::ButtonDownPhase() {
    if (disable || disabledByTutorial || specialAstronautButton) return;
    creatorButtonPerm = true;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet != nullptr) {
        wallet->timer2 = 1;
        wallet->astroCreateNum += 1;
    }
    ManagerCalls::SetUIBusy(true);
    PlayCreateSound();
}

void DeployAstronautButton::ButtonUpPhase() {
    if (specialAstronautButton) return;
    astroCreateSoundTimer = 3;
    creatorButtonPerm = false;
    ManagerCalls::SetUIBusy(false);
    if (AnimalCreator* wallet = AnimalCreator::Instance) {
        wallet->timer2 = 0;
        wallet->AstroSoundTimer = 2;
    }
}

void DeployAstronautButton::SetDisable(bool value) {
    if (disabledByTutorial) return;
    if (!specialAstronautButton) buttonsGreyed = value;
    disable = value;
}

void DeployAstronautButton::TutorialChecker() {
    if (!creatorButtonPerm) return;
    const StoryManager* story = StoryManager::Instance;
    if (story == nullptr || !story->MainUIBottomBar || !story->MainUIBottomBar->activeInHierarchy()) return;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr) return;
    wallet->timer2 += Engine::Time::deltaTime();
    wallet->astroCreateNum += 1;
    const GameColoniesManager* colonies = GameColoniesManager::Instance;
    const bool warned = NotifManager::Instance != nullptr && NotifManager::Instance->NotifChecker("colonywarning");
    if (!wallet->CanICreateAstronaut() && colonies != nullptr && colonies->warningSitu == 2 && !warned) {
        WarningNotif::ColonyWarningNotificationOpen();
    }
    astroCreateSoundTimer += Engine::Time::deltaTime();
    PlayCreateSound();
    ManagerCalls::SetUIBusy(true);
}

}  // namespace Ondara
