#pragma once

#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// Stand-in until its subsystem is built: a deploy walker picks a built colony with room, counts itself on the way and moves in at its path's end.
// It walks straight from point to point; an idle walker (the bullet astronaut) walks its route and stays.
class AnimalRunningAI : public Engine::Behaviour {
public:
    static constexpr const char* NO_COLONY =
        "An astronaut spawned but there is no colony for it to go! Destroying the astronaut.";
    static constexpr float ARRIVAL_DISTANCE = 0.5f;

    int wpIndex = 0;
    bool perm = true;
    bool idle = false;
    int astroSitu = 0;
    bool isBulletAstronaut = false;
    bool move = true;
    std::vector<Engine::Ref<Engine::Transform>> wPoints;
    int targetColony = -1;  // slot index; -1: none

    void UpdateWaypoints(const std::vector<Engine::Ref<Engine::Transform>>& waypoints) { wPoints = waypoints; }
    // Chooses a built colony with room uniformly; false when there is none.
    bool SetRandomHouseIndex();
    GameColoniesManager::ColoniesInGameModel* TargetColony() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const std::vector<Engine::Ref<Engine::Transform>>* Route() const;
    bool counted = false;
};

}  // namespace Ondara
