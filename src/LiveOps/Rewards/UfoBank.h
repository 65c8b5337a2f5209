#pragma once

#include <vector>

#include "Economy/Views/GemCollectorView.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The gem collector: a piggy bank of gems that play fills up to its level's
// capacity (twice as fast with premium) and a real-money purchase empties,
// paying out the gathered gems and a bonus and raising the level. Daily
// rewards may raise the level or add gems past the capacity.
class UfoBank : public Engine::SceneSingleton<UfoBank, GemCollectorView> {
public:
    struct UfoBankModel {
        double maxCapacity = 0;
    };

    // Filled by the scene from the economy's table; never empty there.
    std::vector<UfoBankModel> ufoBankList = {{100}};
    int ufoBankLevel = 0;
    double gatheredGem = 0;
    double bonus = 0;
    bool isCapacityFull = false;

    // Nothing during the first second of game time; then adds the amount
    // (twice while premium) up to the level's capacity, and saves either way.
    void SavedGemPlus(double amount) override;
    // A daily reward's gems: no capacity limit, no premium doubling.
    void SavedGemPlusDailyReward(double amount);
    // A daily reward's level, held at the last level.
    void LevelPlusDailyReward();
    // The payout when the collector's product is bought: nothing below one gem.
    void PurchaseGatheredGem();
    // Whether the collector's product may be bought now (one gem or more).
    bool CanPurchaseGatheredGem() const { return gatheredGem >= 1; }
    void GetMyGatheredDiamonds();
    void SetMyGatheredDiamonds();
    // Shows the collector's badge when two days or more have passed since
    // the last reminder (device local dates).
    void CheckPurchaseAnything();
    // The collector's HUD icon: reported, then the shop at the collector's cell.
    void OpenUfoBank();
    double Capacity() const;

protected:
    void Awake() override { GetMyGatheredDiamonds(); }
    void Start() override;
    void Update() override;

private:
    int LastLevel() const { return static_cast<int>(ufoBankList.size()) - 1; }
    Engine::Coroutine FullNoticeRoutine();
    Engine::Coroutine NoticeWhenTheRailTakesIt();
};

}  // namespace Ondara
