/*
 * Gives out money and gems through a burst that credits them on landing, or directly when no burst
 * can be played. Each public method first calls PlaceStartPoint, since PlayEffect starts the burst
 * from that object's position. The Give methods add to a balance, while the Show methods only draw
 * an amount and credit nothing.
 */
#include "World/Effects/ResourceGatherEffect.h"

#include "Economy/Views/GemCollectorView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "World/Effects/MoneyGatherEffect.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;
using Analytics::CurrencyType;

// The burst's start point takes origin; false when there is no fly-in to play.
bool PlaceStartPoint(Engine::Vector3 origin) {
    // A true result also assures the callers that the singleton exists, so they use it without
    // another check.
    MoneyGatherEffect* effect = MoneyGatherEffect::Instance;
    if (effect == nullptr || !effect->gathererPref) return false;
    effect->transform()->SetLocalPosition(origin);
    return true;
}

}  // namespace

void ResourceGatherEffect::GiveMoneyWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source) {
    if (!PlaceStartPoint(origin)) {
        // The source goes along with the call here, as this branch fires no earn event itself.
        if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->AddMoney(amount, true, source);
        return;
    }
    MoneyGatherEffect::Instance->PlayEffect(MoneyGatherEffect::LoadType::money, amount);
    // Reported once for the whole amount at the start; the particles later credit their shares
    // without a source.
    AnalyticsManager::CurrencyEarnEvent.Fire(CurrencyType::MONEY, amount, source);
}

// Without a fly-in nothing happens at all, so the amount must be credited elsewhere.
void ResourceGatherEffect::ShowMoneyFlyIn(double amount, Engine::Vector3 origin) {
    if (PlaceStartPoint(origin)) MoneyGatherEffect::Instance->PlayEffect(MoneyGatherEffect::LoadType::money, amount, false);
}

void ResourceGatherEffect::ShowGemFlyIn(double amount, Engine::Vector3 origin) {
    if (PlaceStartPoint(origin)) MoneyGatherEffect::Instance->PlayEffect(MoneyGatherEffect::LoadType::diamond, amount, false);
}

void ResourceGatherEffect::GiveGemWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source,
                                                bool toGemCollector) {
    if (!PlaceStartPoint(origin)) {
        if (toGemCollector) {
            if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(amount);
        } else if (AnimalCreator::Instance != nullptr) {
            AnimalCreator::Instance->AddGem(amount, source);
        }
        return;
    }
    // The load type sets both the aim and the receiver: vault shares end in SavedGemPlus, diamond
    // shares in AddGem.
    MoneyGatherEffect::Instance->PlayEffect(toGemCollector ? MoneyGatherEffect::LoadType::vault : MoneyGatherEffect::LoadType::diamond, amount);
    // Gems bound for the collector are reported as earned here too, before they land.
    AnalyticsManager::CurrencyEarnEvent.Fire(CurrencyType::GEM, amount, source);
}

}  // namespace Ondara
