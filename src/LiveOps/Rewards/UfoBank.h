#pragma once

#include <vector>

#include "Economy/Views/GemCollectorView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the gem collector's level and gems, filled by SavedGemPlus and saved, and its paid payout (PurchaseGatheredGem).
// The gem collector, as far as play fills it: levels with capacities, the
// gathered gems, saved on every addition. The payout and its panel come with
// the shop.
class UfoBank : public Engine::SceneSingleton<UfoBank, GemCollectorView> {
public:
    struct UfoBankModel {
        double maxCapacity = 0;
    };

    std::vector<UfoBankModel> ufoBankList = {{100}, {250}, {500}, {1000}, {2500}};
    int ufoBankLevel = 0;
    double gatheredGem = 0;

    // Nothing during the first second of game time; then adds the amount
    // (twice while premium) up to the level's capacity, and saves either way.
    void SavedGemPlus(double amount) override;
    // The collector's paid payout: at least one gem gathered, they go to the
    // wallet and the collector moves up a level; otherwise nothing.
    void PurchaseGatheredGem();
    void GetMyGatheredDiamonds();
    void SetMyGatheredDiamonds();
    double Capacity() const;

protected:
    void Awake() override { GetMyGatheredDiamonds(); }
};

}  // namespace Ondara
