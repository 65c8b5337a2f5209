#pragma once

#include <memory>
#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Planets/PlanetData.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"

namespace Ondara {

// The economy's values of the game scene: catalogues of colony types,
// vehicles, research and planets, and the fleet's building stages. Each call
// makes fresh records (the managers change them at run time).
class EconomySceneData {
public:
    // The gem collector's levels: each level's capacity in gems, the level a
    // new game starts at and the bonus added to every payout.
    struct GemCollectorTable {
        std::vector<double> capacities;
        int startLevel = 0;
        double bonus = 0;
    };

    // 20 types, smallest first; type n is level n.
    static std::vector<std::shared_ptr<GameColoniesManager::ColonyHouseModel>> ColonyTypes();
    // 10 models; model n is level n.
    static std::vector<std::shared_ptr<ShippingManager::CarModel>> VehicleModels();
    // The lowest capacity limit of each of the five building stages.
    static std::vector<int> ShippingStageLimits();
    // The price of the next solar panel while n are owned, at n - 1 (seven: panels 2 to 8).
    static std::vector<double> SolarPanelCosts();
    static std::vector<ResearchManager::TierModel> BasicResearchTiers();
    static std::vector<int> BasicTierLocks();
    static std::vector<EpicResearchManager::TierModel> EpicResearchTiers();
    // The first level fills in about two days of active play (vehicles,
    // colonies and research feed it some 300 gems an hour, a player plays some
    // two and a half hours a day); each later one holds more.
    static GemCollectorTable GemCollectorLevels();
    // 20 planets; no mineral is worth exactly 1 money per gram.
    static std::vector<Planets::PlanetData> Planets();
};

}  // namespace Ondara
