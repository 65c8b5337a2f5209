#pragma once

#include <functional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SingletonView.h"

namespace Ondara {

// What the interface's offers ask of the shop (LiveOps/Shop): the shop's item
// box for the entry of one real-money product, placed in a given object, and
// that box's own purchase of it.
class ShopItemBoxView : public Engine::SingletonView<ShopItemBoxView> {
public:
    // Fills parent with the item box of the entry sold as the product with
    // this store key, its buy button running buy in place of the box's own.
    // False when the shop has no such entry.
    virtual bool ShowItemBox(Engine::GameObject& parent, const std::string& storeKey, std::function<void()> buy) = 0;
    // The item box's purchase of that product (the store purchase and its grant).
    virtual void BuyItem(const std::string& storeKey) = 0;
};

}  // namespace Ondara
