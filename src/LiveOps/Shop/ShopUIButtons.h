#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara::Shop {

// The handlers of the shop's buttons, in the HUD and in the shop.
class ShopUIButtons : public Engine::Behaviour {
public:
    // Opens the shop once its list is built; before that only "lowfunds".
    static void OpenShopUI();
    void OpenGemOffers();
    void OpenGemVault();
    // The wheel panel's pack advert: the wheel closes and the shop opens at the event's offers.
    static void OpenSpecialPacksOffers();
    void CloseShopUI();
};

}  // namespace Ondara::Shop
