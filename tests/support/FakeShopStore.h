/*
 * Points the shop's shared slots at this object, so shop code reads its products from here and its
 * purchases land in bought.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "LiveOps/Shop/ShopProducts.h"

namespace Testing {

// A store answering with a fixed product list and recording what is bought.
struct FakeShopStore {
    std::vector<Ondara::Shop::ShopProduct> products = {
        {"Gem Collector", "gemcollector", "", 2.99f, "$2.99", false},
        {"Premium Membership", "premium_membership", "", 9.99f, "$9.99", false},
        {"Pile of Gems", "pileofgems", "hud/gem", 0.99f, "$0.99", true},
        {"Cart of Gems", "spacecart", "hud/gem", 9.99f, "$9.99", true},
        {"Elder of Diamonds", "elderofdiamonds", "hud/gem", 49.99f, "$49.99", true},
        {"Meteor Turret", "meteorturret", "", 4.99f, "$4.99", false},
        {"Advanced Solar Panel", "advancedsolarpanel", "", 6.99f, "$6.99", false},
    };
    std::vector<std::string> owned;  // names that can no longer be bought
    std::vector<std::string> bought;

    // The slots capture this and stay set after the call, so the store must outlive their use. The
    // lists are read at each call, so later edits take effect. Buying does not add to owned: a
    // product stays purchasable until the test lists its name there.
    void Install() {
        Ondara::Shop::ShopProductSlots& slots = Ondara::Shop::ShopProducts::Get();
        slots.isInitialized = [] { return true; };
        slots.products = [this] { return products; };
        slots.canPurchase = [this](const std::string& name) { return std::find(owned.begin(), owned.end(), name) == owned.end(); };
        slots.buy = [this](const std::string& name) { bought.push_back(name); };
    }
};

}  // namespace Testing
