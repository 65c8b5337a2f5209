/*
 * Runs a product's purchase from its PackGrant: gems first, then the steps in order, then closing
 * the panels and refreshing the price texts. A purchase that cannot be granted yet goes to
 * WaitAndPurchase instead. OwnedOnceProduct builds on this and swaps its price for the
 * "iap_active" text once owned.
 */
#include "LiveOps/Purchases/Products/PackProduct.h"

#include <algorithm>
#include <exception>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "Engine/Async/Async.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara::IAP::Common::PurchasableItems {

void PackProduct::OnPurchase() {
    // Returns before anything is credited, so the waiting path does not start from a half-given
    // grant. CanPurchase is virtual, and OwnedOnceProduct also refuses here when already owned.
    if (!CanPurchase()) {
        WaitAndPurchase().Forget();
        return;
    }
    if (grant.gems > 0 && AnimalCreator::Instance != nullptr) {
        // Credited and saved at once, with the grant's record; the fly-in only shows them.
        AnimalCreator::Instance->AddGem(grant.gems, Analytics::ResourceSource("iap", name));
        if (RewardEffectView::Instance != nullptr) RewardEffectView::Instance->ShowGemFlyIn(grant.gems, Engine::Vector3::zero());
    }
    for (const GrantStep& step : grant.steps) {
        // A step that fails costs the player that step only, not the rest of what was paid for.
        try {
            RunGrantStep(step);
        } catch (const std::exception& failure) {
            Engine::Log::Error("[PurchasableItemManager] A grant step of '" + storeKey + "' failed: " + failure.what());
        }
    }
    if (grant.closesPanels && GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(true);
    UpdatePriceTexts();
}

bool PackProduct::ReadyToGrant() const {
    // False for an empty step list, so plain gem packs do not wait for the boosts.
    const bool needsBoosts = std::any_of(grant.steps.begin(), grant.steps.end(), [](const GrantStep& step) { return step.kind == GrantStep::Kind::BOOST; });
    const auto* boosts = Boosts::BoostManager::Instance;
    return PurchasableItem::ReadyToGrant() && (!needsBoosts || (boosts != nullptr && boosts->Initialized));
}

void OwnedOnceProduct::OnPurchase() {
    // Read before the grant, so that the label changes only when this purchase made the product
    // owned. If the grant was put off, IsOwned is still false afterwards and the price stays.
    const bool ownedBefore = IsOwned();
    PackProduct::OnPurchase();
    if (ownedBefore || !IsOwned()) return;
    PriceText = LocalizationFacade::GetText("iap_active");
    UpdatePriceTexts();
}

void OwnedOnceProduct::OnInitialize(double price, const std::string& priceText) {
    PackProduct::OnInitialize(price, priceText);
    // Not awaited: the price shows at once, and the owned text replaces it when localization is
    // ready.
    InitializeIAPPriceText().Forget();
}

Engine::Task<void> OwnedOnceProduct::InitializeIAPPriceText() {
    try {
        auto localized = Engine::Async::WaitUntil(
            [] { return Localization::LocalizationManager::Instance != nullptr && Localization::LocalizationManager::Instance->IsInitialized(); },
            GetCancellationTokenOnDestroy());
        co_await localized;
    } catch (const Engine::OperationCanceledException&) {
        // The wait is tied to this object's destruction, so leave without touching its members.
        co_return;
    }
    if (IsOwned()) {
        PriceText = LocalizationFacade::GetText("iap_active");
        UpdatePriceTexts();
    }
    UpdatePriceTexts();
}

}  // namespace Ondara::IAP::Common::PurchasableItems
