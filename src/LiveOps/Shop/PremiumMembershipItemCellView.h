/*
 * Declares the cell that offers the membership to non-members and the daily gem claim to members,
 * with the widgets and sprite names its refresh methods choose between.
 */
#pragma once

#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "LiveOps/Shop/PurchasableShopItem.h"
#include "LiveOps/Shop/ShopItemCellView.h"
#include "LiveOps/Shop/ShopProducts.h"

namespace Engine {
class Button;
class Image;
class UIText;
}  // namespace Engine

namespace Ondara::Shop {

// The premium membership's offer; for members, the daily gems' claim.
class PremiumMembershipItemCellView : public ShopItemCellView {
public:
    Engine::Ref<Engine::UIText> priceText, remainingDiscountTimeText, preDiscountPriceText, gemCollectButtonText;
    Engine::Ref<Engine::GameObject> remainingDiscountSticker;
    Engine::Ref<Engine::Button> gemCollectButton;
    // Put on the claim button's image: the first while the reward can be collected, the second
    // otherwise.
    std::string gemButtonActive, gemButtonDisabled;
    Engine::Ref<Engine::Image> premiumFrameIcon;
    // The event sprites replace the default ones while the Christmas event is active.
    std::string defaultFrameSprite, eventFrameSprite;
    Engine::Ref<Engine::Image> premiumIcon;
    std::string defaultPremiumSprite, eventPremiumSprite;
    Engine::Ref<Engine::GameObject> christmasSnowTopIcon;

    std::shared_ptr<PurchasableShopItem> Item;
    // Filled by ShowDiscount at the first successful lookup of a real-money price, then reused.
    std::optional<ShopProduct> purchasableItem;

    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) override;
    void BuyPremium();
    void CollectDailyGems();

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void UpdateDiscountTime();
    // Also hides or shows the price block, so it has to run for non-members too.
    void UpdateDailyGemCollectButton();
    void CheckEventPremiumIcon();
};

}  // namespace Ondara::Shop
