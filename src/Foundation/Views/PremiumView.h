#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// Whether the premium membership is active (LiveOps/Premium/GalaxyClubSubscriptionManager).
class PremiumView : public Engine::SingletonView<PremiumView> {
public:
    virtual bool IsPremiumActive() const = 0;
    // False without a manager.
    static bool PremiumActive() { return Instance != nullptr && Instance->IsPremiumActive(); }
};

}  // namespace Ondara
