/*
 * Lets other code buy a product by its store key, with a shorthand for each of four fixed products
 * that ends in BuyProductID.
 */
#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"

namespace Ondara::IAP::Common {

// Buys products by store key for code of other parts; Instance is the last one created.
class IAPManager : public Engine::Behaviour {
public:
    static inline IAPManager* Instance = nullptr;

    static constexpr const char* meteorturret = "meteorturret";
    static constexpr const char* ultimatechristmaspack = "ultimatechristmaspack";
    // The store key is the value, which differs from the constant's name here and in the next
    // line.
    static constexpr const char* fastchristmaspack = "fasttracknewyearpack";
    static constexpr const char* jumpchristmaspack = "jumpstartxmaspack";

    void BuyProductID(const std::string& productId);
    void BuyTurret() { BuyProductID(meteorturret); }
    void BuyUltimateChristmasPack() { BuyProductID(ultimatechristmaspack); }
    void BuyFastChristmasPack() { BuyProductID(fastchristmaspack); }
    void BuyJumpChristmasPack() { BuyProductID(jumpchristmaspack); }

protected:
    void Awake() override { Instance = this; }
    // If a second manager has taken over Instance, destroying the first leaves it in place.
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Ondara::IAP::Common
