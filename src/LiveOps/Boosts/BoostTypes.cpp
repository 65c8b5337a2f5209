/*
 * Applies boosts to the economy in two ways. Lasting effects overwrite a multiplier on
 * AnimalCreator or BoostManager and put it back to 1 when they end; instant effects compute a sum
 * once and pay it out through PayMoney. Where the object an effect writes to is absent, the call
 * does nothing.
 */
#include "LiveOps/Boosts/BoostTypes.h"

#include <string>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "World/Effects/ResourceGatherEffect.h"

namespace Ondara::Boosts::BoostTypes {

namespace {

// Without a manager the factor is 1, which leaves the boost's own multiplier unchanged.
float BoostMultiplier() { return BoostManager::Instance != nullptr ? BoostManager::Instance->BoostMultiplier : 1.0f; }

// Through the fly-in, which reports the earning at once; straight into the
// wallet where the scene has no fly-in.
void PayMoney(double amount, const std::string& itemId) {
    const Analytics::ResourceSource source(Analytics::ResourceSource::BOOST, itemId);
    if (ResourceGatherEffect::Instance != nullptr) {
        ResourceGatherEffect::Instance->GiveMoneyWithAnimation(amount, Engine::Vector3(0, 0, 0), source);
    } else if (AnimalCreator::Instance != nullptr) {
        AnimalCreator::Instance->AddMoney(amount, true, source);
    }
}

}  // namespace

void Income::ActivateBoost(float multiplier) {
    // The value is assigned, not multiplied onto the old one, so repeated calls do not pile up.
    // With a BoostMultiplier of 3 and a multiplier of 2 the rate is 6. The product is taken at
    // this call; a later change of BoostMultiplier needs another call to reach it.
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->incomeRateMultiplier = BoostMultiplier() * multiplier;
}
void Income::DisableBoost() {
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->incomeRateMultiplier = 1;
}

void CloningRate::ActivateBoost(float multiplier) {
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->cloningRateMultiplier = BoostMultiplier() * multiplier;
}
void CloningRate::DisableBoost() {
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->cloningRateMultiplier = 1;
}

void MultiplyBoosts::ActivateBoost(float multiplier) {
    // Stored without BoostMultiplier(), or a repeated start would multiply the factor by itself.
    if (BoostManager::Instance != nullptr) BoostManager::Instance->BoostMultiplier = multiplier;
}
void MultiplyBoosts::DisableBoost() {
    if (BoostManager::Instance != nullptr) BoostManager::Instance->BoostMultiplier = 1;
}

void MultiplyGemsAboveAstronaut::ActivateBoost(float multiplier) {
    if (AnimalCreator::Instance != nullptr) {
        AnimalCreator::Instance->gemAppearsOnAstronautsMultiplier = BoostMultiplier() * multiplier;
    }
}
void MultiplyGemsAboveAstronaut::DisableBoost() {
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->gemAppearsOnAstronautsMultiplier = 1;
}

void MultiplyColonyValue::ActivateBoost(float multiplier) {
    if (AnimalCreator::Instance == nullptr) return;
    // A colony value of 1000 with a multiplier of 0.5 pays 500. BoostMultiplier is not applied to
    // this payout.
    PayMoney(AnimalCreator::Instance->FarmValue() * static_cast<double>(multiplier),
             Engine::Text::ToInvariantSingleString(multiplier) + "_multiply_colony_value");
}

void HoursWorthInstantCoin::ActivateBoost(float multiplier) {
    if (AnimalCreator::Instance == nullptr) return;
    // Income per second times 3600 is one hour: 10 per second with a multiplier of 2 pays 72000.
    // The multiplier also leads the item id, so different sizes can be told apart in the reports.
    PayMoney(AnimalCreator::Instance->moneyPerSec * 60 * 60 * static_cast<double>(multiplier),
             Engine::Text::ToInvariantSingleString(multiplier) + "_hours_worth_instant_coin");
}

}  // namespace Ondara::Boosts::BoostTypes
