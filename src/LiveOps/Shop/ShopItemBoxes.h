#pragma once

#include "Engine/Core/SceneSingleton.h"
#include "Interface/Views/ShopItemBoxView.h"

namespace Ondara::Shop {

// The shop's item boxes for the interface's own offers (the advanced solar
// panel's popup): a box of a real-money product's catalogue item.
class ShopItemBoxes : public Engine::SceneSingleton<ShopItemBoxes, ShopItemBoxView> {
public:
    bool ShowItemBox(Engine::GameObject& parent, const std::string& storeKey, std::function<void()> buy) override;
    void BuyItem(const std::string& storeKey) override;
};

}  // namespace Ondara::Shop
