#pragma once

#include "Economy/Views/ShopEffectsView.h"
#include "Engine/Core/PersistentSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the shop's IsInitialized flag and its confetti effect.
// The shop's item manager, as far as research purchases reach it: the confetti.
class PurchasableItemManager : public Engine::PersistentSingleton<PurchasableItemManager, ShopEffectsView> {
public:
    struct VisualEffects {
        int confettiPlayed = 0;
        // Spawns the confetti at the shop's confetti points (counted until the shop lands).
        void PlayConfettiEffect() { ++confettiPlayed; }
    };

    bool IsInitialized = false;
    VisualEffects visualEffects;

    void PlayConfettiEffect() override { visualEffects.PlayConfettiEffect(); }
};

}  // namespace Ondara
