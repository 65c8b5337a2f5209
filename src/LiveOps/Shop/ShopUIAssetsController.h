#pragma once

#include <functional>

#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Core/Ref.h"
#include "LiveOps/Shop/ShopItemCellView.h"

namespace Ondara::Shop {

class ItemBoxView;

// The shop's cell and item-box templates, made once per run and kept across
// scene loads under this object (inactive, so they never run themselves).
class ShopUIAssetsController : public Engine::PersistentSingleton<ShopUIAssetsController> {
public:
    Engine::Ref<ShopItemCellView> DailyDiscountTemplate;
    Engine::Ref<ShopItemCellView> DailyRewardTemplate;
    Engine::Ref<ShopItemCellView> EventOfferTemplate;
    Engine::Ref<ShopItemCellView> GemOffersTemplate;
    Engine::Ref<ShopItemCellView> GemVaultTemplate;
    Engine::Ref<ShopItemCellView> PremiumMembershipTemplate;
    Engine::Ref<ShopItemCellView> AdvancedSolarPanelTemplate;
    Engine::Ref<ShopItemCellView> MeteorTurretTemplate;
    Engine::Ref<Shop::ItemBoxView> ItemBoxView;
    Engine::Ref<Shop::ItemBoxView> GemItemBoxView;
    bool IsInitialized = false;

    // Makes the templates; run when this object starts, once every part of
    // the scene (the daily sections' owners too) has been built.
    std::function<void(ShopUIAssetsController&)> loadTemplates;

protected:
    void Start() override;
};

}  // namespace Ondara::Shop
