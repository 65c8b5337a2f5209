#pragma once

#include <string>
#include <vector>

#include "Economy/Views/WelcomeBackData.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"

namespace Ondara {

// Solar panels: a snapshot of the income and the time while the game runs;
// at the next start (or a return to the foreground after more than 5
// minutes) the money and astronauts earned meanwhile, up to the panels' time
// cap, are offered in the welcome-back popup and paid by a claim.
class GameSiloManager : public Engine::SceneSingleton<GameSiloManager> {
public:
    static constexpr int MAX_SILO_LEVEL = 8;
    static constexpr double MIN_AWAY_SECONDS = 300;
    static constexpr double CLAIM_GEMS = 75;
    static constexpr double FALLBACK_CLONE_SECONDS = 10000;
    static constexpr int ADVANCED_SILO_OWNED = 5;

    int siloLevel = 1;
    double gatheredAstronaut = 0;
    double gatheredMoney = 0;
    bool hasGameStarted = false;
    std::vector<double> siloBuildingCosts;
    std::vector<Engine::Ref<Engine::GameObject>> SiloBuildings;
    std::vector<Engine::Ref<Engine::GameObject>> DefaultSiloBuildings;
    std::vector<Engine::Ref<Engine::GameObject>> ChristmasSiloBuildings;
    std::vector<Engine::Ref<Engine::GameObject>> HalloweenSiloBuildings;
    std::vector<Engine::Ref<Engine::GameObject>> ValentineSiloBuildings;
    Engine::Ref<Engine::GameObject> solarPanelPopup;
    bool itemsGathered = false;
    double timePassed = 0;
    Engine::DateTime savedTime;
    double totalSec = 0;
    double totalSecUnchanged = 0;
    double SolarPanelCooldownInSeconds = 1800;
    int solarEfficiencyLevel = 0;
    int solarStorageLevel = 0;

    // The panels' time cap in seconds: (cooldown + epic minutes × 60) × panels.
    double StorageCapSeconds() const;
    void SiloSaveValues();
    // The save cycle's snapshot: moves on only once the time away it measures
    // is settled. Not while a claim waits (a game ended with the popup open
    // offers it again) nor between a pause and the return that measures it.
    void SiloSaveValuesIfSettled();
    void CalculateMoneyAndAstronaut();
    void StartGather();
    // Pays the offline earnings times multiplier (1 plain, 2 after an ad, 3 for gems).
    void CreateSavedAstronautAndAddSavedMoney(int multiplier);
    // The popup's gem claim: charges the 75 gems, then pays three times; false when the gems are short.
    bool ClaimTripleForGems();
    // The popup's buttons once its amounts are gone (measured again as
    // nothing): the popup closes and the start-up settlement is over.
    void CloseWithNothingToClaim();
    // Whether offline earnings wait for a claim.
    bool HasPendingClaim() const { return !itemsGathered && (gatheredMoney > 0 || gatheredAstronaut > 0); }
    UI::Data::WelcomeBackData BuildWelcomeBackData() const;
    void BuildSolarPanel();
    void UpdateSolarPanels();
    void SiloBuildingOnStart();
    void AdvancedSiloDo();
    void OpenSolarPopupScene();
    void CloseSolarPopupScene();
    void OpenSiloScene();
    void CloseBuildSiloScene();
    // Dresses the panel buildings for the two epic levels.
    void FixSolarPanelVisual(int accumulator, int panel);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ClearGathered();
    void Settle();
    void PayClaim(int multiplier);
    void LoadSiloLevel();
    double SciencePointsFor(double income) const;

    // The "silotime" last written since the game came to the foreground, and
    // the monotonic clock then: time played counts as seen while the device
    // clock is set back.
    Engine::DateTime latestSeen;
    double latestSeenMonotonic = 0;
    bool hasLatestSeen = false;
};

}  // namespace Ondara
