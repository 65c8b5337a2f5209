/*
 * Does the work around a purchase: the overlay goes up before it and comes down after the grant or
 * a failure, and the follow-up comes last. The listeners hold no state; they act on shared
 * instances and skip those that do not exist at that moment. The item manager's PurchaseInitiated
 * mark is cleared here, after a purchase the player started or after a failed one.
 */
#include "LiveOps/Purchases/IAPEventManager.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "LiveOps/Purchases/IAPVisualEffects.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Utils/AsyncTimingUtils.h"
#include "LiveOps/Shop/ItemPromoItemCellView.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara::IAP::Events {

namespace {

void HideOverlay() {
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->DisableLoadingScreen();
}

// The promo cells of the shop that show the bought once-only product.
const char* PromoItemName(const std::string& definitionId) {
    // SlidePromoCells compares these names exactly with the cells' item names, so they must stay
    // equal. Other products give null, and no cell moves.
    if (definitionId == "meteorturret") return "Meteor Turret";
    if (definitionId == "advancedsolarpanel") return "Advanced Solar Panel";
    return nullptr;
}

// The shop's promo cells of the bought item slide off to the right; the
// shop refreshes after each, without the item it no longer sells.
void SlidePromoCells(const std::string& itemName) {
    constexpr float GONE_X = 2222;
    const Shop::ShopPanelController* shop = Shop::ShopPanelController::Instance;
    Engine::RectTransform* content = shop != nullptr ? shop->scrollerContent.Get() : nullptr;
    if (content == nullptr) return;
    for (Engine::Transform* child : content->transform()->GetChildren()) {
        const auto* cell = child->gameObject()->GetComponent<Shop::ItemPromoItemCellView>();
        if (cell == nullptr || cell->Item == nullptr || cell->Item->Name != itemName) continue;
        const Engine::Vector3 at = child->position();
        // Only x changes, so the cell leaves sideways at its own height.
        Engine::Tweens::Move(child, {GONE_X, at.y, at.z}, 1);
        // The panel is looked up again after the delay, as the shop may be gone by then.
        AsyncTimingUtils::WaitAndDo(Engine::TimeSpan::FromSeconds(0.8), [] {
            if (Shop::ShopPanelController* panel = Shop::ShopPanelController::Instance) panel->Refresh();
        });
    }
}

}  // namespace

void ManagerInitializeListener::OnInitializeManager() const {
    Engine::Log::Info("[PurchasableItemManager] IAP initialization process has been successful.");
}

bool PrePurchaseListener::OnPrePurchase(PurchasableItem&) const {
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->ActivateLoadingScreen();
    return true;
}

void PurchaseListener::OnPurchase(PurchasableItem&) const { HideOverlay(); }

// A purchase the player did not start still saves the gems and updates the event's discounts, but
// sends no purchase event, plays no confetti and slides no cells.
void PostPurchaseListener::OnPostPurchase(const std::string& definitionId, bool initiated) const {
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->SetMyDiamonds();
    PurchasableItemManager* manager = PurchasableItemManager::Instance;
    if (initiated && manager != nullptr) {
        Analytics::AnalyticsManager::IapEvent.Fire(definitionId);
        if (Common::IAPVisualEffects* confetti = manager->visualEffects.Get()) confetti->PlayConfettiEffect();
        if (const char* promo = PromoItemName(definitionId)) SlidePromoCells(promo);
        // The player's request is settled, so the mark must not carry over to a later delivery.
        manager->PurchaseInitiated = false;
    }
    if (SpecialEventManager::Instance != nullptr) {
        // There may be no event running, so the result is tested before use.
        if (const auto active = SpecialEventManager::Instance->GetActiveEvent()) active->UpdateDiscountStatus();
    }
}

void PurchaseFailListener::OnPurchaseFailed(const std::string& product) const {
    // The overlay raised by PrePurchaseListener has to come down on this path too, or it would
    // stay over the game.
    HideOverlay();
    if (PurchasableItemManager::Instance != nullptr) PurchasableItemManager::Instance->PurchaseInitiated = false;
    Analytics::AnalyticsManager::IapCancelEvent.Fire(product);
}

}  // namespace Ondara::IAP::Events
