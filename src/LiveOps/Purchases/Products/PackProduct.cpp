#include "LiveOps/Purchases/Products/PackProduct.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara::IAP::Common::PurchasableItems {

void PackProduct::OnPurchase() {
    if (!CanPurchase()) {
        WaitAndPurchase().Forget();
        return;
    }
    if (grant.gems > 0 && AnimalCreator::Instance != nullptr) {
        AnimalCreator::Instance->AddGem(grant.gems, Analytics::ResourceSource("iap", name));
    }
    for (const GrantStep& step : grant.steps) RunGrantStep(step);
    if (grant.closesPanels && GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(true);
    UpdatePriceTexts();
}

void OwnedOnceProduct::OnPurchase() {
    const bool ownedBefore = IsOwned();
    PackProduct::OnPurchase();
    if (ownedBefore || !IsOwned()) return;
    PriceText = LocalizationFacade::GetText("iap_active");
    UpdatePriceTexts();
}

void OwnedOnceProduct::OnInitialize(double price, const std::string& priceText) {
    PackProduct::OnInitialize(price, priceText);
    InitializeIAPPriceText().Forget();
}

Engine::Task<void> OwnedOnceProduct::InitializeIAPPriceText() {
    try {
        auto localized = Engine::Async::WaitUntil(
            [] { return Localization::LocalizationManager::Instance != nullptr && Localization::LocalizationManager::Instance->IsInitialized(); },
            GetCancellationTokenOnDestroy());
        co_await localized;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    if (IsOwned()) {
        PriceText = LocalizationFacade::GetText("iap_active");
        UpdatePriceTexts();
    }
    UpdatePriceTexts();
}

}  // namespace Ondara::IAP::Common::PurchasableItems
