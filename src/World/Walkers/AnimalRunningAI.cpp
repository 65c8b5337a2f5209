#include "World/Walkers/AnimalRunningAI.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"

namespace Ondara {

GameColoniesManager::ColoniesInGameModel* AnimalRunningAI::TargetColony() const {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr || targetColony < 0 || targetColony >= GameColoniesManager::SLOT_COUNT) return nullptr;
    return &colonies->GetColony(targetColony);
}

bool AnimalRunningAI::SetRandomHouseIndex() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr) return false;
    std::vector<int> candidates;
    for (int i = 0; i < GameColoniesManager::SLOT_COUNT; ++i) {
        const auto& slot = colonies->GetColony(i);
        if (!slot.IsBuilt() || !slot.colonySpotObj) continue;
        if (!idle && slot.colonySpec->colonyCapacity <= slot.colonyPopulation + slot.colonyOnTheWayPopulation) continue;
        candidates.push_back(i);
    }
    if (candidates.empty()) return false;
    targetColony = candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

const std::vector<Engine::Ref<Engine::Transform>>* AnimalRunningAI::Route() const {
    if (idle) return &wPoints;
    const auto* colony = TargetColony();
    return colony != nullptr ? &colony->colonyWayPoints : nullptr;
}

void AnimalRunningAI::Start() {
    if (idle) {
        perm = false;
    } else if (!SetRandomHouseIndex()) {
        Engine::Log::Error(NO_COLONY);
        Engine::Destroy(gameObject());
        return;
    } else if (perm) {
        TargetColony()->colonyOnTheWayPopulation += 1;
        counted = true;
    }
    wpIndex = 1;
}

void AnimalRunningAI::Update() {
    if (!move) return;
    const auto* route = Route();
    if (route == nullptr || route->empty()) {
        Engine::Destroy(gameObject());
        return;
    }
    const int last = static_cast<int>(route->size()) - 1;
    if (wpIndex > last) wpIndex = last;
    const auto& aimed = (*route)[static_cast<std::size_t>(wpIndex)];
    if (!aimed) {
        ++wpIndex;
        return;
    }
    const AnimalCreator* wallet = AnimalCreator::Instance;
    const float speed = (wallet != nullptr ? wallet->chicSpeed : 5) / 1.5f;
    Engine::Transform* place = transform();
    const Engine::Vector3 target = aimed->position();
    const Engine::Vector3 toTarget = target - place->position();
    const float distance = toTarget.magnitude();
    const float step = speed * Engine::Time::deltaTime();
    place->SetPosition(distance <= step ? target : place->position() + toTarget / distance * step);
    if (Engine::Vector3::Distance(target, place->position()) >= ARRIVAL_DISTANCE) return;
    if (wpIndex < last) {
        ++wpIndex;
        return;
    }
    if (idle) {
        move = false;  // the bullet astronaut waits at the end of its route for a tap
        return;
    }
    if (auto* colony = TargetColony(); colony != nullptr && counted) {
        colony->colonyOnTheWayPopulation -= 1;
        colony->colonyPopulation += 1;
        counted = false;
    }
    Engine::Destroy(gameObject());
}

void AnimalRunningAI::OnDestroy() {
    if (isBulletAstronaut && AnimalCreator::Instance != nullptr) AnimalCreator::Instance->bulletAstronautExist = false;
}

}  // namespace Ondara
