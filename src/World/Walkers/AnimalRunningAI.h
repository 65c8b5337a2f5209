#pragma once

#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Views/WalkerView.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// Stand-in until its subsystem is built: a deploy walker picks a built colony with room, counts itself on the way and moves in at its path's end.
// It walks straight from point to point; an idle walker (the bullet astronaut) walks its route and stays.
class AnimalRunningAI : public WalkerView {
public:
    static constexpr const char* NO_COLONY =
        "An astronaut spawned but there is no colony for it to go! Destroying the astronaut.";
    static constexpr float ARRIVAL_DISTANCE = 0.5f;

    bool perm = true;
    bool move = true;
    int targetColony = -1;  // slot index; -1: none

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
