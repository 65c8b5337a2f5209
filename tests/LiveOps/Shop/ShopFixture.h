/*
 * Builds a complete game scene for the shop tests, with a fake store that records purchases in
 * place of the real one. BuildShop is the usual entry and returns once the panel is ready, while
 * BuildShopScene stops before the first frame. The wallet and research pointers are filled during
 * the build, so a test must build before using them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Interface/InterfaceSceneBuilder.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/Shop/ShopProducts.h"
#include "LiveOps/Shop/ShopSeams.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/FakeShopStore.h"

namespace Testing {

// The game scene in the game's order (the interface under the live ops), with
// the tutorial off, run until the shop's list is built.
class ShopTest : public EconomyTest {
protected:
    using Controller = Ondara::Shop::PurchasableShopItemController;
    using Panel = Ondara::Shop::ShopPanelController;

    void BuildShop(bool withStore = true) {
        BuildShopScene(withStore);
        // The panel may not exist during the first frames, so its instance is tested before its
        // flag.
        ASSERT_TRUE(engine.RunUntil([] { return Panel::Instance != nullptr && Panel::Instance->IsInitialized; }, 10));
        ClearRecords();
    }

    void BuildShopScene(bool withStore = true) {
        // Installed before the scene so that its products are there when the shop's list is built.
        // Without it the list holds only the other goods.
        if (withStore) store.Install();
        panels = Ondara::AddFoundationToGameScene();
        scene = Ondara::AddEconomyToGameScene(Ondara::WorldFigureParts());
        Ondara::AddWorldToGameScene();
        Ondara::AddInterfaceToGameScene(panels);
        Ondara::AddLiveOpsToGameScene();
        wallet = scene.wallet;
        research = scene.research;
        epic = scene.epicResearch;
        // No frame has run yet at this point, so the tutorial is off before its first update.
        if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
    }

    // The name must be in the list, as the result is dereferenced. The reference is to the shop's
    // own item, so a discount set through it applies to later purchases.
    Ondara::Shop::PurchasableShopItem& Item(const std::string& name) const { return *Controller::Instance->GetItem(name); }

    FakeShopStore store;
};

}  // namespace Testing
