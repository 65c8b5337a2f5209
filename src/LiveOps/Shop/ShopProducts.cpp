/*
 * Answers the shop's questions about real-money products through slots that the product manager
 * fills, and gives each question a fallback for when its slot is empty.
 */
#include "LiveOps/Shop/ShopProducts.h"

#include "Engine/Core/Runtime.h"

namespace Ondara::Shop::ShopProducts {

namespace {

const ShopProductSlots* Find() { return Engine::Runtime::FindCurrentExtension<ShopProductSlots>(); }

// Asks the slot afresh on every call and keeps nothing, so the lookups below see its current list
// and may move products out of their copy.
std::vector<ShopProduct> All() {
    const ShopProductSlots* slots = Find();
    return slots != nullptr && slots->products ? slots->products() : std::vector<ShopProduct>{};
}

template <typename Match>
std::optional<ShopProduct> First(Match match) {
    for (ShopProduct& product : All()) {
        if (match(product)) return std::move(product);
    }
    return std::nullopt;
}

}  // namespace

ShopProductSlots& Get() { return Engine::Runtime::Require().GetExtension<ShopProductSlots>(); }

// With no store to wait for the answer is true, so a caller waiting on it is not held up.
bool IsInitialized() {
    const ShopProductSlots* slots = Find();
    return slots == nullptr || !slots->isInitialized || slots->isInitialized();
}

std::optional<ShopProduct> ByStoreKey(const std::string& storeKey) {
    return First([&](const ShopProduct& product) { return product.storeKey == storeKey; });
}

std::optional<ShopProduct> ByName(const std::string& name) {
    return First([&](const ShopProduct& product) { return product.name == name; });
}

std::vector<ShopProduct> GemOffers() {
    std::vector<ShopProduct> offers;
    for (ShopProduct& product : All()) {
        if (product.isGemOffer) offers.push_back(std::move(product));
    }
    return offers;
}

bool CanPurchase(const std::string& name) {
    const ShopProductSlots* slots = Find();
    return slots == nullptr || !slots->canPurchase || slots->canPurchase(name);
}

// True means only that the buy slot was called; the purchase's outcome is not reported here.
bool Buy(const std::string& name) {
    const ShopProductSlots* slots = Find();
    if (slots == nullptr || !slots->buy) return false;
    slots->buy(name);
    return true;
}

}  // namespace Ondara::Shop::ShopProducts
