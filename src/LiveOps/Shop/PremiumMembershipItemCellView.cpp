/*
 * Switches one cell between selling the premium membership and handing out the daily gems. SetData
 * takes the membership item from the catalogue and draws everything once; after that Update
 * refreshes either the claim button or the discount, depending on whether premium is active. The
 * discount display is borrowed from ItemPromoItemCellView::ShowDiscount. Purchases go through the
 * catalogue item, while claims go to the subscription manager.
 */
#include "LiveOps/Shop/PremiumMembershipItemCellView.h"

#include "Engine/Text/TextUtil.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Shop/ItemPromoItemCellView.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "LiveOps/Shop/ShopSeams.h"

namespace Ondara::Shop {

namespace {

// Without a subscription manager there is nothing to collect, so the button shows as claimed.
bool CanCollect() {
    const GalaxyClubSubscriptionManager* premium = GalaxyClubSubscriptionManager::Instance;
    return premium != nullptr && premium->CanCollectDailyReward();
}

}  // namespace

void PremiumMembershipItemCellView::OnCloned(const Engine::CloneMap& map) {
    headerRectTransform = map.Map(headerRectTransform);
    priceText = map.Map(priceText);
    remainingDiscountTimeText = map.Map(remainingDiscountTimeText);
    preDiscountPriceText = map.Map(preDiscountPriceText);
    gemCollectButtonText = map.Map(gemCollectButtonText);
    remainingDiscountSticker = map.Map(remainingDiscountSticker);
    gemCollectButton = map.Map(gemCollectButton);
    premiumFrameIcon = map.Map(premiumFrameIcon);
    premiumIcon = map.Map(premiumIcon);
    christmasSnowTopIcon = map.Map(christmasSnowTopIcon);
}

Engine::Task<void> PremiumMembershipItemCellView::SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) {
    (void)dataIndex;
    (void)shopItem;
    const PurchasableShopItemController* catalogue = PurchasableShopItemController::Instance;
    // Both arguments are ignored, since the catalogue holds the membership item in a field of its
    // own. With no catalogue Item becomes null, and the discount display and BuyPremium then do
    // nothing.
    Item = catalogue != nullptr ? catalogue->PremiumMembershipItem : nullptr;
    UpdateDiscountTime();
    UpdateDailyGemCollectButton();
    CheckEventPremiumIcon();
    co_return;
}

void PremiumMembershipItemCellView::Update() {
    if (GalaxyClubSubscriptionManager::IsPremiumActiveNow()) {
        UpdateDailyGemCollectButton();
    } else {
        UpdateDiscountTime();
    }
}

void PremiumMembershipItemCellView::UpdateDiscountTime() {
    if (Item == nullptr) return;
    ItemPromoItemCellView::ShowDiscount(*Item, purchasableItem, priceText.Get(), remainingDiscountTimeText.Get(),
                                  remainingDiscountSticker.Get(), preDiscountPriceText.Get());
}

void PremiumMembershipItemCellView::UpdateDailyGemCollectButton() {
    const bool premium = GalaxyClubSubscriptionManager::IsPremiumActiveNow();
    // The parent of the price text is switched, so what sits beside the price under that parent
    // disappears with it.
    Engine::Transform* priceBlock = priceText ? priceText->transform()->parent() : nullptr;
    if (priceBlock != nullptr) priceBlock->gameObject()->SetActive(!premium);
    // The price block is handled before this check, so members do not see it even in a cell that
    // has no claim button.
    if (!gemCollectButton) return;
    gemCollectButton->gameObject()->SetActive(premium);
    if (!premium) return;
    // Read once, so that sprite, interactability and label agree within one refresh.
    const bool canCollect = CanCollect();
    if (auto* image = gemCollectButton->gameObject()->GetComponent<Engine::Image>()) {
        image->sprite = canCollect ? gemButtonActive : gemButtonDisabled;
    }
    gemCollectButton->SetInteractable(canCollect);
    if (gemCollectButtonText) {
        gemCollectButtonText->text =
            canCollect ? Engine::Text::Concat({LocalizationFacade::GetText("boosts_button_free"), " ", LocalizationFacade::GetText("timetravel_keepgems")})
                       : LocalizationFacade::GetText("claimed_gems");
    }
}

// Called from SetData alone, so the chosen sprites stay until the cell receives data again.
void PremiumMembershipItemCellView::CheckEventPremiumIcon() {
    const bool christmas = ShopSeams::ChristmasActive();
    if (premiumFrameIcon) premiumFrameIcon->sprite = christmas ? eventFrameSprite : defaultFrameSprite;
    if (premiumIcon) premiumIcon->sprite = christmas ? eventPremiumSprite : defaultPremiumSprite;
    if (christmasSnowTopIcon) christmasSnowTopIcon->SetActive(christmas);
}

void PremiumMembershipItemCellView::BuyPremium() {
    if (Item != nullptr) Item->Buy();
}

void PremiumMembershipItemCellView::CollectDailyGems() {
    if (GalaxyClubSubscriptionManager* premium = GalaxyClubSubscriptionManager::Instance) premium->CollectSubGemReward();
    // Redraws the button right after the claim instead of waiting for the next Update.
    UpdateDailyGemCollectButton();
}

}  // namespace Ondara::Shop
