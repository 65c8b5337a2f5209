#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/UIText.h"

namespace Ondara::Network {

// The "promo" panel of the game scene: the backend's message and the one
// button that takes the gift.
class PromoManager : public Engine::SceneSingleton<PromoManager> {
public:
    bool IsPromoAccepted = false;
    Engine::Ref<Engine::UIText> promoText;

    void SetPromoDisplay(const std::string& text) {
        if (Engine::UIText* shown = promoText.Get()) shown->text = text;
    }
    void LoadPromo() { IsPromoAccepted = true; }
};

}  // namespace Ondara::Network
