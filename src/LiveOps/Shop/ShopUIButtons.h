#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara::Shop {

// The handlers of the shop's buttons, in the HUD and in the shop.
class ShopUIButtons : public Engine::Behaviour {
public:
    // Opens the shop once its list is built; before that only "lowfunds".
    void OpenShopUI();
    void OpenGemOffers();
    void OpenGemVault();
    void OpenSpecialPacksOffers();
    void CloseShopUI();
};

}  // namespace Ondara::Shop
