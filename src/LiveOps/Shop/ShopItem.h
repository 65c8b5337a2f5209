#pragma once

#include <string>

#include "Engine/Time/DateTime.h"

namespace Ondara::Shop {

// The kinds of shop entries, one per tag of the shop document.
enum class ShopItemKind { DAILY_DISCOUNTS, DAILY_REWARD, EVENT_OFFER, GEM_OFFERS, GEM_VAULT, ITEM_PROMO, PREMIUM_MEMBERSHIP };

// One section of the shop panel, read from the shop document.
struct ShopItem {
    int Order = 0;

    virtual ~ShopItem() = default;
    virtual ShopItemKind Kind() const = 0;
};

// An entry that may carry a discount; it counts only with an amount and an end date.
struct DiscountedShopItem : ShopItem {
    float DiscountAmount = 0;
    Engine::DateTime DiscountEndDate = Engine::DateTime::MinValue;

    bool HasDiscount() const { return DiscountAmount != 0 && DiscountEndDate != Engine::DateTime::MinValue; }
};

struct DailyDiscountsItem : ShopItem {
    ShopItemKind Kind() const override { return ShopItemKind::DAILY_DISCOUNTS; }
};

struct DailyRewardItem : ShopItem {
    ShopItemKind Kind() const override { return ShopItemKind::DAILY_REWARD; }
};

struct EventOfferItem : ShopItem {
    int DiscountId = 0;  // index into the active event's discounts
    ShopItemKind Kind() const override { return ShopItemKind::EVENT_OFFER; }
};

struct GemOffersItem : ShopItem {
    ShopItemKind Kind() const override { return ShopItemKind::GEM_OFFERS; }
};

struct GemVaultItem : DiscountedShopItem {
    ShopItemKind Kind() const override { return ShopItemKind::GEM_VAULT; }
};

struct ItemPromoItem : DiscountedShopItem {
    std::string ItemId;  // the name of a catalogue item with a promotion template
    ShopItemKind Kind() const override { return ShopItemKind::ITEM_PROMO; }
};

struct PremiumMembershipItem : DiscountedShopItem {
    ShopItemKind Kind() const override { return ShopItemKind::PREMIUM_MEMBERSHIP; }
};

// The document's tag of a kind ("!gemVault").
const char* TagOf(ShopItemKind kind);

}  // namespace Ondara::Shop
