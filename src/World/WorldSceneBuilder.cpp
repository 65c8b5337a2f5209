#include "World/WorldSceneBuilder.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Rocket/RocketMultiplierTimer.h"
#include "World/Turret/BoostManagement.h"
#include "World/Walkers/AnimalRunningAI.h"
#include "World/Walkers/HouseWaypoints.h"
#include "World/Walkers/RandomAstroCreator.h"

namespace Ondara {

FigureParts WorldFigureParts() {
    FigureParts parts;
    parts.addWalker = [](Engine::GameObject* astronaut) { astronaut->AddComponent<AnimalRunningAI>(); };
    parts.addPath = [](Engine::GameObject* holder) -> BuildingPathView* { return holder->AddComponent<HouseWaypoints>(); };
    return parts;
}

void AddWorldToGameScene() {
    using Engine::GameObject;
    Engine::Transform* root = GameObject::Create("World")->transform();
    auto* rocket = GameObject::Create("Rocket", root)->AddComponent<RocketAnimation>();
    GameObject::Create("RocketMultiplierTimer", root)->AddComponent<RocketMultiplierTimer>();
    GameObject::Create("RandomAstroCreator", root)->AddComponent<RandomAstroCreator>();
    GameObject::Create("ResourceGatherEffect", root)->AddComponent<ResourceGatherEffect>();
    GameObject::Create("BoostManagement", root)->AddComponent<BoostManagement>();
    GameObject::Create("ChangeableObjects", root)->AddComponent<ChangeableObjects>();
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->rocketAnimation = rocket;
}

}  // namespace Ondara
