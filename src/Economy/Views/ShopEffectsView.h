#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The shop's confetti, played when research of the right kind is bought
// (LiveOps/Shop/PurchasableItemManager).
class ShopEffectsView : public Engine::SingletonView<ShopEffectsView> {
public:
    virtual void PlayConfettiEffect() = 0;
};

}  // namespace Ondara
