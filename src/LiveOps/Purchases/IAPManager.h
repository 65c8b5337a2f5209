#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"

namespace Ondara::IAP::Common {

// Buys products by store key for code of other parts; Instance is the last one created.
class IAPManager : public Engine::Behaviour {
public:
    static inline IAPManager* Instance = nullptr;

    static constexpr const char* advancedsolarpanel = "advancedsolarpanel";
    static constexpr const char* meteorturret = "meteorturret";
    static constexpr const char* boxofdiamonds = "boxofdiamonds";
    static constexpr const char* spacecart = "spacecart";
    static constexpr const char* diamondspile = "diamondspile";
    static constexpr const char* houseofdiamonds = "houseofdiamonds";
    static constexpr const char* rocketofdiamonds = "rocketofdiamonds";
    static constexpr const char* gemcollector = "gemcollector";
    static constexpr const char* turret50kgems = "turret50kgems";
    static constexpr const char* christmassolar = "christmassolar";
    static constexpr const char* christmasturret = "christmasturret";
    static constexpr const char* christmasskinbundle = "christmasskinbundle";
    static constexpr const char* valentinesolar = "valentinassolar";
    static constexpr const char* valentineturret = "valentinasturret";
    static constexpr const char* valentineskinbundle = "valentinasskinbundle";
    static constexpr const char* galaxyclubmembership = "premium_membership";
    static constexpr const char* ultimatechristmaspack = "ultimatechristmaspack";
    static constexpr const char* fastchristmaspack = "fasttracknewyearpack";
    static constexpr const char* jumpchristmaspack = "jumpstartxmaspack";

    void BuyProductID(const std::string& productId);
    void BuySolarPanel() { BuyProductID(advancedsolarpanel); }
    void BuyTurret() { BuyProductID(meteorturret); }
    void BuyBoxofDiamonds() { BuyProductID(boxofdiamonds); }
    void BuySpaceCart() { BuyProductID(spacecart); }
    void BuyDiamondsPile() { BuyProductID(diamondspile); }
    void BuyHouseofGems() { BuyProductID(houseofdiamonds); }
    void BuyRocketofGems() { BuyProductID(rocketofdiamonds); }
    void BuyGemCollector() { BuyProductID(gemcollector); }
    void BuyTurret50kGems() { BuyProductID(turret50kgems); }
    void BuyChristmasSolar() { BuyProductID(christmassolar); }
    void BuyChristmasTurret() { BuyProductID(christmasturret); }
    void BuyChristmasSkinBundle() { BuyProductID(christmasskinbundle); }
    void BuyValentineSolar() { BuyProductID(valentinesolar); }
    void BuyValentineTurret() { BuyProductID(valentineturret); }
    void BuyValentineSkinBundle() { BuyProductID(valentineskinbundle); }
    void BuyGalaxyClubMembership() { BuyProductID(galaxyclubmembership); }
    void BuyUltimateChristmasPack() { BuyProductID(ultimatechristmaspack); }
    void BuyFastChristmasPack() { BuyProductID(fastchristmaspack); }
    void BuyJumpChristmasPack() { BuyProductID(jumpchristmaspack); }

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Ondara::IAP::Common
