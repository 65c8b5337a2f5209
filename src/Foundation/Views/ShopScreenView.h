#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// Opening the shop screen from below the shop's layer (LiveOps/Shop/ShopPanelController).
class ShopScreenView : public Engine::SingletonView<ShopScreenView> {
public:
    // Shows the shop, built or not; the caller hides the main interface.
    virtual void OpenShopUI() = 0;
};

}  // namespace Ondara
