#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "LiveOps/Boosts/Boost.h"

namespace Ondara::UI {
class BoostPanelInfoPopupDisplay;
}

namespace Ondara::Boosts {

// The player's boosts: how many of each are owned, which run and for how
// long, and the factor of a running boost-multiplying boost. Counts and
// activation dates live in the key store, so owned and running boosts come
// back at every game scene.
class BoostManager : public Engine::SceneSingleton<BoostManager> {
public:
    // Entries in the order they were made; a boost's address is its key.
    template <typename V>
    using BoostTable = std::vector<std::pair<Boost*, V>>;

    std::vector<std::shared_ptr<Boost>> Boosts;
    BoostTable<int> OwnedBoosts;
    BoostTable<double> ActiveBoosts;
    float BoostMultiplier = 1;
    bool Initialized = false;
    Engine::Ref<UI::BoostPanelInfoPopupDisplay> boostPanelInfoPopupDisplay;
    std::shared_ptr<BoostsYaml> cachedData;

    // Throws std::out_of_range for a name the catalogue lacks.
    Boost& GetBoostByName(const std::string& name) const;
    bool IsActive(const Boost& boost) const;
    Engine::TimeSpan GetRemainingBoostTime(const Boost& boost) const;
    // Running boosts other than "Double Earning".
    int GetOwnedActiveBoostCount() const;

    bool BuyBoost(Boost& boost, bool payMoney);
    void GiveBoost(Boost& boost);
    bool TakeBoost(Boost& boost);
    // duration 0: a new run of the boost's Duration; else resumes with that many seconds left.
    void ActivateBoost(Boost& boost, bool spendBoost, double duration);
    void DisableBoost(Boost& boost);

    // The longest a boost may have left: its Duration, for "Double Earning" its cap.
    double MaxRemainingSeconds(const Boost& boost) const;

protected:
    void Awake() override;

private:
    Engine::Task<void> Initialize();
    void InitializeStoredKeys();
    void InitializeOwnedBoosts();
    void InitializeActiveBoosts();
    // Every running type's effect from the boosts still running: the
    // strongest of a type wins, a boost multiplier scales them all.
    void ApplyRunningEffects();
    void MoveActivationDate(const Boost& boost, double entrySeconds, bool fromStoredDate);
    // Counts the boost's entry down in unscaled seconds and ends it at 0.
    static Engine::Task<void> WaitAndFinishBoost(std::shared_ptr<Boost> boost);

    std::shared_ptr<Boost> Shared(const Boost& boost) const;
};

}  // namespace Ondara::Boosts
