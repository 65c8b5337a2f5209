/*
 * Moves an astronaut along a list of waypoints and keeps the colony's head counts in step with it.
 * Start picks a colony and, for a counted walker, reserves a place; Update turns and moves towards
 * the point at wpIndex; Arrive advances the index or ends the walk. The counted flag is set with
 * the reservation and cleared on moving in or by ReleasePlace, so a place is given back at most
 * once. Idle walkers follow wPoints, the others the colony's live waypoints, and
 * ResetBulletWaypoints turns the first kind into the second midway.
 */
#include "World/Walkers/AnimalRunningAI.h"

#include <algorithm>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/World/Animator.h"
#include "Engine/World/Collider.h"

namespace Ondara {

namespace {

using Engine::Transform;
using Engine::Vector3;
using Route = std::vector<Engine::Ref<Transform>>;

void AppendChildren(Route& route, const Engine::GameObject* group, std::initializer_list<int> indices) {
    if (group == nullptr) return;
    for (int index : indices) {
        if (Transform* point = group->transform()->GetChild(index)) route.emplace_back(point);
    }
}

}  // namespace

Vector3 AnimalRunningAI::RandomOffset(float range) {
    const float x = Engine::Random::Range(-range, range);
    const float z = Engine::Random::Range(-range, range);
    return {x, 0, z};
}

GameColoniesManager::ColoniesInGameModel* AnimalRunningAI::TargetColony() const {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr || targetColony < 0 || targetColony >= GameColoniesManager::SLOT_COUNT) return nullptr;
    return &colonies->GetColony(targetColony);
}

const Route& AnimalRunningAI::TargetColonyWaypoints() const {
    // An empty route that outlives the call, so a reference can be returned even without a colony.
    static const Route none;
    const auto* colony = TargetColony();
    return colony != nullptr ? colony->colonyWayPoints : none;
}

bool AnimalRunningAI::SetRandomHouseIndex() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr) return false;
    std::vector<int> candidates;
    for (int i = 0; i < GameColoniesManager::SLOT_COUNT; ++i) {
        const auto& slot = colonies->GetColony(i);
        if (!slot.IsBuilt() || !slot.colonySpotObj) continue;
        const double capacity = slot.colonySpec->colonyCapacity;
        // Walkers under way count like residents: capacity 10 with 7 inside and 3 coming is full.
        // Idle walkers skip this test.
        if (!idle && capacity <= slot.colonyPopulation + slot.colonyOnTheWayPopulation) continue;
        if (idle && (astroSitu == 1 || astroSitu == 2) && capacity < IDLE_MIN_CAPACITY) continue;
        candidates.push_back(i);
    }
    if (candidates.empty()) return false;
    targetColony = candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

// Drops each point that the wallet's road also holds, compared by reference; without a wallet
// nothing is dropped.
Route AnimalRunningAI::ColonyPath() const {
    Route path;
    const AnimalCreator* wallet = AnimalCreator::Instance;
    for (const auto& point : TargetColonyWaypoints()) {
        const bool onRoad = wallet != nullptr && std::any_of(wallet->waypoints.begin(), wallet->waypoints.end(),
                                                             [&point](const auto& road) { return road == point; });
        if (!onRoad) path.push_back(point);
    }
    return path;
}

std::size_t AnimalRunningAI::BuildIdleRoute(bool walking) {
    Route route;
    std::size_t colonyPart = 0;
    switch (astroSitu) {
        case 1: {
            Route path = ColonyPath();
            std::reverse(path.begin(), path.end());
            const auto* colony = TargetColony();
            if (walking && colony != nullptr && colony->colonyLevel == TOP_LEVEL && path.size() >= 3) {
                // Index 2 goes before index 0, because erasing the front first would shift the
                // rest: a, b, c, d becomes b, d.
                path.erase(path.begin() + 2);
                path.erase(path.begin());
            }
            // Taken after the trimming, since Update compares it with wpIndex to tell where the
            // cave part begins.
            colonyPart = path.size();
            route = path;
            AppendChildren(route, caveGO.Get(), {2, 1, 0});
            break;
        }
        case 2: {
            AppendChildren(route, caveGO.Get(), {0, 1, 2});
            const Route path = ColonyPath();
            colonyPart = path.size();
            route.insert(route.end(), path.begin(), path.end());
            break;
        }
        case 3:
            AppendChildren(route, rocketGO.Get(), {0, 1});
            AppendChildren(route, caveGO.Get(), {2, 1, 0});
            break;
        default:
            return 0;
    }
    wPoints = std::move(route);
    return colonyPart;
}

void AnimalRunningAI::Start() {
    // The rocket already gave this astronaut up, so the spawn loop waits out
    // the first second instead; what still comes that early stays hidden.
    if (Engine::Time::time() < 1) {
        gameObject()->SetActive(false);
        return;
    }
    if (const auto* collider = GetComponentInChildren<Engine::SphereCollider>(true)) initialSphereCollider = collider->center;
    if (idle) {
        perm = false;
        caveGO = Engine::GameObject::FindWithTag("cavewaypoints");
        rocketGO = Engine::GameObject::FindWithTag("rocketwaypoints");
        if ((astroSitu == 1 || astroSitu == 2) && !SetRandomHouseIndex()) {
            Engine::Log::Error(NO_COLONY);
            Engine::Destroy(gameObject());
            return;
        }
        if (astroSitu != 4) BuildIdleRoute(false);
    } else if (!SetRandomHouseIndex()) {
        Engine::Log::Error(NO_COLONY);
        Engine::Destroy(gameObject());
        return;
    } else if (perm) {
        // Reserves the place now, so that walkers choosing later see it as taken in
        // SetRandomHouseIndex.
        TargetColony()->colonyOnTheWayPopulation += 1;
        counted = true;
    }
    // An idle walker is put on point 0 just below, so the first point to head for is 1.
    wpIndex = 1;
    randomPos = RandomOffset(START_OFFSET);
    if (idle && !wPoints.empty() && wPoints.front()) transform()->SetPosition(wPoints.front()->position() + randomPos);
}

void AnimalRunningAI::Update() {
    if (!move) return;
    Transform* place = transform();
    // Drops the pitch that the last frame's turn towards a higher or lower point left behind.
    place->SetRotation(Engine::Quaternion::Euler(0, place->rotation().eulerAngleY(), 0));
    const AnimalCreator* wallet = AnimalCreator::Instance;
    float turnRate = wallet != nullptr ? wallet->chicRotateSpeed : 5;
    const Route* route = &wPoints;
    if (idle) {
        randomPos = Vector3::zero();
        if (wpIndex == 0) wpIndex = 1;
        if (astroSitu != 4) {
            const std::size_t colonyPart = BuildIdleRoute(true);
            const auto index = static_cast<std::size_t>(wpIndex);
            if ((astroSitu == 1 && index >= colonyPart) || (astroSitu == 2 && wpIndex <= 3) || astroSitu == 3) {
                randomPos = RandomOffset(WANDER_OFFSET);
            }
        } else if (goingBack && wpIndex == 1) {
            turnRate = BULLET_TURN_RATE;
        }
    } else {
        route = &TargetColonyWaypoints();
        if (wallet != nullptr && wpIndex >= static_cast<int>(wallet->waypoints.size())) randomPos = Vector3::zero();
    }
    if (route->empty()) {
        Engine::Destroy(gameObject());
        return;
    }
    // The route may have become shorter since the last frame: index 6 on 5 points becomes 4.
    wpIndex = std::clamp(wpIndex, 0, static_cast<int>(route->size()) - 1);
    const auto& aimed = (*route)[static_cast<std::size_t>(wpIndex)];
    if (!aimed) {
        Engine::Destroy(gameObject());
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const Vector3 target = aimed->position() + randomPos;
    const Vector3 towards = target - place->position();
    // LookRotation needs a direction, so a walker standing on its target keeps its heading.
    if (towards.magnitude() > 1e-4f) {
        // The last argument is the share of the remaining turn made in this frame: the bullet rate
        // 2000 at 0.02 s gives 0.4.
        place->SetRotation(Engine::Quaternion::Slerp(place->rotation(), Engine::Quaternion::LookRotation(towards),
                                                     turnRate * dt / 100));
    }
    const Vector3 forward = place->rotation() * Vector3::forward();
    const float speed = (wallet != nullptr ? wallet->chicSpeed : 5) / 1.5f;
    const Vector3 position = place->position();
    // Walks where it faces, not straight at the target, so slow turning makes curves. Half the
    // height difference is added to y, which draws the walker up or down to the target's level.
    place->SetPosition(position + Vector3(forward.x, forward.y + 0.5f * (target.y - position.y), forward.z) * (dt * speed));
    if (Vector3::Distance(target, place->position()) < ARRIVAL_DISTANCE) Arrive();
}

void AnimalRunningAI::Arrive() {
    ++wpIndex;
    if (!idle) {
        const int size = static_cast<int>(TargetColonyWaypoints().size());
        if (wpIndex < size) {
            // With 10 points, indices 2 to 6 get a random offset and the last three are met
            // exactly.
            randomPos = 1 < wpIndex && wpIndex < size - 3 ? RandomOffset(WANDER_OFFSET) : Vector3::zero();
            return;
        }
        if (auto* colony = TargetColony(); colony != nullptr && perm && counted) {
            colony->colonyOnTheWayPopulation -= 1;
            colony->colonyPopulation += 1;
            // Cleared before the Destroy below, or OnDestroy would take the place off a second
            // time.
            counted = false;
        }
        Engine::Destroy(gameObject());
        return;
    }
    if (wpIndex < static_cast<int>(wPoints.size())) return;
    if (astroSitu == 4 && goingBack) {
        noMoreWaypoint = true;
    } else if (astroSitu == 4) {
        transform()->SetPosition(transform()->position() + Vector3::up() * 0.2f);
        SetJumping(true);
        // Update does nothing from here until ResetBulletWaypoints sets move again.
        move = false;
    } else {
        Engine::Destroy(gameObject());
    }
}

void AnimalRunningAI::SetJumping(bool jumping) {
    if (auto* animator = GetComponentInChildren<Engine::Animator>(true)) animator->SetBool("isJumping", jumping);
}

Engine::Coroutine AnimalRunningAI::ResetBulletWaypoints() {
    SetJumping(false);
    move = true;
    goingBack = true;
    if (auto* collider = GetComponentInChildren<Engine::SphereCollider>(true)) collider->center = initialSphereCollider;
    if (const AnimalCreator* wallet = AnimalCreator::Instance) wPoints = wallet->bulletAstronautGoBackWaypoints;
    static constexpr int BACK_INDEX[] = {3, 3, 3, 3, 2, 2, 0};
    // Translates the index on the way out into one on the way back: 4 becomes 2. From 6 it becomes
    // 0, which Update raises to 1, where the fast turn applies.
    if (wpIndex >= 0 && wpIndex <= 6) wpIndex = BACK_INDEX[wpIndex];
    co_await Engine::WaitUntil([this] { return noMoreWaypoint; });
    // idle is still true here, so a full colony may be chosen too. If none is found, targetColony
    // stays as it was, and at -1 the empty route makes Update destroy the walker.
    SetRandomHouseIndex();
    // From here on OnDestroy leaves bulletAstronautExist alone, which by then may stand for a
    // newer bullet astronaut.
    isBulletAstronaut = false;
    wpIndex = 3;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->bulletAstronautExist = false;
    // Switches Update and Arrive to the colony's route; counted is still false, so the arrival
    // changes no population.
    idle = false;
}

// A walker that leaves before arriving (its way lost, the scene closing)
// gives its place in the colony back.
void AnimalRunningAI::ReleasePlace() {
    if (!counted) return;
    counted = false;
    if (auto* colony = TargetColony()) colony->colonyOnTheWayPopulation = std::max(0.0, colony->colonyOnTheWayPopulation - 1);
}

void AnimalRunningAI::OnDestroy() {
    ReleasePlace();
    if (isBulletAstronaut && AnimalCreator::Instance != nullptr) AnimalCreator::Instance->bulletAstronautExist = false;
}

}  // namespace Ondara
