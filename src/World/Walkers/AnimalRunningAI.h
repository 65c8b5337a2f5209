#pragma once

#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Views/WalkerView.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// An astronaut walking from waypoint to waypoint, destroyed at the end of its
// way. A deploy walker picks a colony with room, counts itself on the way
// there and moves into it at the end. An idle walker is decoration between a
// colony, the cave and the rocket (astroSitu 1 house to cave, 2 cave to
// house, 3 rocket to cave) and counts nowhere; the bullet astronaut (4) walks
// out, jumps until tapped, walks back and into a colony without counting.
class AnimalRunningAI : public WalkerView {
public:
    static constexpr const char* NO_COLONY =
        "An astronaut spawned but there is no colony for it to go! Destroying the astronaut.";
    static constexpr float ARRIVAL_DISTANCE = 0.5f;
    static constexpr float START_OFFSET = 0.7f;
    static constexpr float WANDER_OFFSET = 1.3f;
    static constexpr float BULLET_TURN_RATE = 2000;
    static constexpr int IDLE_MIN_CAPACITY = 5;
    static constexpr int TOP_LEVEL = 20;

    Engine::Vector3 randomPos;
    bool perm = true;
    Engine::Ref<Engine::GameObject> rocketGO;
    Engine::Ref<Engine::GameObject> caveGO;
    int targetColony = -1;  // slot index; -1: none
    bool move = true;
    bool goingBack = false;
    Engine::Vector3 initialSphereCollider;
    bool noMoreWaypoint = false;

    // Chooses targetColony among the built colonies with a building (and,
    // for a deploy walker, room; for a house or cave walker, a capacity of
    // at least 5) uniformly; false when there is none.
    bool SetRandomHouseIndex();
    GameColoniesManager::ColoniesInGameModel* TargetColony() const;
    // The chosen colony's own waypoints, read live: an upgrade replaces the
    // building and its path while walkers are on their way.
    const std::vector<Engine::Ref<Engine::Transform>>& TargetColonyWaypoints() const;
    // After a tap on the jumping bullet astronaut: back along its way, then
    // into a colony. Started as a routine by whoever took the tap.
    Engine::Coroutine ResetBulletWaypoints();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The chosen colony's own path, without the shared road.
    std::vector<Engine::Ref<Engine::Transform>> ColonyPath() const;
    // Rebuilds wPoints for an idle walker; returns the length of its colony
    // part. While walking, a top-level colony's reversed path is trimmed.
    std::size_t BuildIdleRoute(bool walking);
    void ReleasePlace();
    void Arrive();
    void SetJumping(bool jumping);
    static Engine::Vector3 RandomOffset(float range);

    bool counted = false;
};

}  // namespace Ondara
