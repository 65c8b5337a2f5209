#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"

namespace Ondara::Research {
struct ResearchModel;
}

namespace Ondara::Shop {

enum class CurrencyType { COIN = 0, GEM = 1, FIAT = 2 };

enum class PurchasableShopItemType {
    ADVANCED_UPGRADE = 0,
    BASIC_UPGRADE = 1,
    FIAT_UPGRADE = 2,
    GEM_OFFER = 3,
    BOOST = 4,
    PREMIUM_MEMBERSHIP = 5,
    GEM_VAULT = 6,
};

// One thing the shop sells, in a common form, and how to buy it.
struct PurchasableShopItem {
    std::string Name;
    std::string Description;
    std::string Preview;  // sprite id; empty: no picture
    Shop::CurrencyType CurrencyType = Shop::CurrencyType::GEM;
    float Discount = 0;  // percent off Price
    // When the discount ends; the smallest date: it holds until it is overwritten.
    Engine::DateTime DiscountEndDate = Engine::DateTime::MinValue;
    float Price = 0;
    Engine::Ref<Engine::GameObject> PromoTemplate;
    bool IsMostPopular = false;
    bool IsBestOffer = false;
    PurchasableShopItemType ItemType = PurchasableShopItemType::BOOST;
    // The research a research item raises; its price follows the level.
    std::shared_ptr<Research::ResearchModel> research;

    // Price less the discount, in single precision, not rounded.
    static float DiscountedExact(float price, float discount);
    // ... rounded up to a whole number: what is charged.
    static float DiscountedPrice(float price, float discount);

    // The discount while its end date has not passed.
    float ActiveDiscount() const;
    // The list price now: the research's next level, the boost's cost or the store's price.
    void RefreshPrice();
    // What the item costs now, discount included.
    float CurrentPrice();
    // Checks, then charges and delivers (or starts the store purchase). True
    // when bought or started; false, with nothing charged, otherwise.
    bool Buy();
};

}  // namespace Ondara::Shop
