#pragma once

#include "Economy/Views/FigureParts.h"

namespace Ondara {

class AnimalCreator;
class EpicResearchManager;
class GameColoniesManager;
class ResearchManager;
class ShippingManager;
class StatsManager;
class TestManager;
class StoryManager;
namespace Planets {
class PlanetDataController;
}

// What AddEconomyToGameScene made, for the builders that come after it.
struct EconomyScene {
    Planets::PlanetDataController* planets = nullptr;
    StoryManager* story = nullptr;
    StatsManager* stats = nullptr;
    TestManager* testHook = nullptr;
    ResearchManager* research = nullptr;
    EpicResearchManager* epicResearch = nullptr;
    AnimalCreator* wallet = nullptr;
    GameColoniesManager* colonies = nullptr;
    ShippingManager* fleet = nullptr;
};

// Adds the economy to the game scene being built: the planet catalogue, the
// research managers, the wallet and income loop, the colonies and the fleet
// with their scene objects (road, buildings, vehicles, warning markers), and
// the stand-ins of the economy's own later parts (prestige, solar panels, fast
// forward). Needs the key store; uses the panel navigator's "colonies" panels
// when it exists. The world's parts of the astronauts, buildings and conveyors
// come from parts.
EconomyScene AddEconomyToGameScene(const FigureParts& parts);

}  // namespace Ondara
