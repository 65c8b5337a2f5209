/*
 * Takes frame time off Timer only while the wallet's multiplier is above 1, so the countdown rests
 * between bonuses.
 */
#include "World/Rocket/RocketMultiplierTimer.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"

namespace Ondara {

// Changes the full length only; a countdown already running keeps its Timer. Without research the
// factor is 1.
void RocketMultiplierTimer::UpdateMaxTime() {
    const double t = EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->tIncreaseRocketLaunchBonusDuration : 1;
    MaxTime = static_cast<float>(t * BASE_SECONDS);
}

void RocketMultiplierTimer::Update() {
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr || wallet->astroMultiplier <= 1) return;
    Timer -= Engine::Time::deltaTime();
    if (Timer <= 0) wallet->astroMultiplier = 1;
}

}  // namespace Ondara
