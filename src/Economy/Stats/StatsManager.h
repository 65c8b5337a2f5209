#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The player's statistics over the whole game, and the statistics panel's texts.
class StatsManager : public Engine::SceneSingleton<StatsManager> {
public:
    Engine::Ref<Engine::GameObject> statsPanel;
    // Text objects of the panel.
    Engine::Ref<Engine::GameObject> colonyPopulationText;
    Engine::Ref<Engine::GameObject> mineralValueText;
    Engine::Ref<Engine::GameObject> sciencePointBonusText;
    Engine::Ref<Engine::GameObject> miningRatePerAstronautText;
    Engine::Ref<Engine::GameObject> astronautsCloningRateText;
    Engine::Ref<Engine::GameObject> meteorTakeDownsText;
    Engine::Ref<Engine::GameObject> lifetimeEarningsText;
    Engine::Ref<Engine::GameObject> timeTravelsText;
    Engine::Ref<Engine::GameObject> colonyValueText;
    int meteorTakeDowns = 0;
    double lifetimeEarnings = 0;
    double lifetimeGemEarnings = 0;
    int timeTravelNum = 0;
    double colonyPopulation = 0;
    double miningRate = 0;     // kg per second per astronaut
    double astronautRate = 0;  // astronauts cloned per minute

    void MeteorTakeDowns();
    // Counts a time travel and writes the four statistics at once.
    void TimeTravelsCount();
    void UpdateValues();
    // Money per gram of the current planet's mineral, with research and science points.
    static double MineralValue();
    // Loads the four statistics from their keys.
    void StartCheck();

protected:
    // Loaded at creation, so credits of the first frames count on the saved totals.
    void Awake() override { StartCheck(); }
    void Update() override;
};

}  // namespace Ondara
