#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ondara::Shop {

// One real-money product as the shop shows and sells it.
struct ShopProduct {
    std::string name;       // also the name of its catalogue item
    std::string storeKey;
    std::string sprite;
    float price = 0;
    std::string priceText;  // the store's localized price
    bool isGemOffer = false;
};

// What the shop needs of the real-money products; the product manager fills
// the slots when it builds its part of the scene. Empty slots: no store, so
// the shop opens with its gem- and money-priced goods only.
struct ShopProductSlots {
    std::function<bool()> isInitialized;
    std::function<std::vector<ShopProduct>()> products;  // in the product manager's order
    std::function<bool(const std::string& name)> canPurchase;
    std::function<void(const std::string& name)> buy;  // starts the store purchase
};

namespace ShopProducts {

ShopProductSlots& Get();
bool IsInitialized();
std::optional<ShopProduct> ByStoreKey(const std::string& storeKey);
std::optional<ShopProduct> ByName(const std::string& name);
std::vector<ShopProduct> GemOffers();
// Unknown products can be bought (the store refuses them itself).
bool CanPurchase(const std::string& name);
// False when there is no store to start the purchase.
bool Buy(const std::string& name);

}  // namespace ShopProducts

}  // namespace Ondara::Shop
