/*
 * Builds the economy's objects under one "Economy" root and returns pointers to the managers that
 * later builders need. Most managers with scene values follow one pattern: create the object
 * inactive, add the component, fill its fields from EconomySceneData, then activate it so that it
 * wakes with its data. Planets, story, prestige and statistics come before research, wallet,
 * colonies and fleet, so the earlier ones exist when a later one wakes. Figures, colony buildings,
 * markers and the box are made as templates under an inactive parent, with walkers and paths
 * supplied by FigureParts.
 */
#include "Economy/Testing/TestManager.h"
#include "Economy/EconomySceneBuilder.h"

#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySaveSteps.h"
#include "Economy/EconomySceneData.h"
#include "Economy/FastForward/ReBootManager.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingBoxManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Views/BuildingPathView.h"
#include "Economy/Views/FigureParts.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Render/PartMaterial.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// An inactive object: components added to it wake only when it is activated,
// so their scene values can be set first.
GameObject* Staged(const std::string& name, Transform* parent) {
    // The caller has the second half of the work: without a later SetActive(true) on the object,
    // its components stay asleep.
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

// The position is relative to the parent, so a waypoint moves along with the road or building it
// hangs under.
GameObject* Point(const std::string& name, Transform* parent, Vector3 localPosition) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform()->SetLocalPosition(localPosition);
    return point;
}

// The result keeps the order of positions, which is the order of the route. Names end in the
// index: four positions with the prefix "Road" give Road0 to Road3.
std::vector<Engine::Ref<Transform>> Points(Transform* parent, const std::string& prefix, const std::vector<Vector3>& positions) {
    std::vector<Engine::Ref<Transform>> points;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        points.emplace_back(Point(prefix + std::to_string(i), parent, positions[i])->transform());
    }
    return points;
}

// An astronaut figure: the parts under its first child, the item holder at
// index 6 with the gem it may carry above its head.
GameObject* AstronautTemplate(const std::string& name, Transform* parent, const std::string& look, const FigureParts& parts) {
    GameObject* astronaut = GameObject::Create(name, parent);
    // The walker is optional: with an empty addWalker the figure is built without one. It is added
    // before the model and its parts exist, so it cannot look them up while it is being added.
    if (parts.addWalker) parts.addWalker(astronaut);
    GameObject* figure = GameObject::Create("model", astronaut->transform());
    // The order fixes the child indices, from head at 0 to leg2 at 7. A part inserted before
    // "items" would push the holder off index 6.
    for (const char* part : {"head", "backpack", "body", "arm1", "arm2", "leg1", "items", "leg2"}) {
        GameObject* piece = GameObject::Create(part, figure->transform());
        // The holder has no material of its own, and its gem starts hidden.
        if (std::string(part) == "items") {
            GameObject::Create("gem", piece->transform())->SetActive(false);
            continue;
        }
        // The material name joins look and part, so "bullet" and "arm1" give "bullet_arm1".
        piece->AddComponent<Engine::PartMaterial>()->material = look + "_" + part;
    }
    return astronaut;
}

// The path leads along z from 2 units outside the building's edge to its centre. A measure of 6
// gives a depth of 3 and points at z -5, -3 and 0. If addPath is empty or returns null, the
// building gets no waypoints.
GameObject* BuildingTemplate(int level, float measure, Transform* parent, const FigureParts& parts) {
    GameObject* building = GameObject::Create("Colony Building " + std::to_string(level), parent);
    const float depth = measure * 0.5f;
    if (BuildingPathView* path = parts.addPath ? parts.addPath(building) : nullptr) {
        path->houseWaypoints = Points(building->transform(), "Path", {{0, 0, -depth - 2}, {0, 0, -depth}, {0, 0, 0}});
    }
    return building;
}

}  // namespace

EconomyScene AddEconomyToGameScene(const FigureParts& parts) {
    EconomyScene scene;
    GameObject* root = GameObject::Create("Economy");
    Transform* rootTransform = root->transform();
    // Nothing in this function activates this object, so whatever is parented to models stays
    // inactive in the hierarchy.
    GameObject* templates = Staged("Economy Templates", rootTransform);
    Transform* models = templates->transform();

    GameObject* planetObject = Staged("PlanetDataController", rootTransform);
    scene.planets = planetObject->AddComponent<Planets::PlanetDataController>();
    scene.planets->planets = EconomySceneData::Planets();
    // Activated only after the catalogue is in place, and ahead of the managers created below.
    planetObject->SetActive(true);

    GameObject* storyObject = Staged("StoryManager", rootTransform);
    scene.story = storyObject->AddComponent<StoryManager>();
    storyObject->SetActive(true);
    // This manager and the next two get no scene values here, so they are created active.
    GameObject::Create("PrestigeManager", rootTransform)->AddComponent<PrestigeManager>();
    scene.stats = GameObject::Create("StatsManager", rootTransform)->AddComponent<StatsManager>();
    scene.testHook = GameObject::Create("TestManager", rootTransform)->AddComponent<TestManager>();

    GameObject* researchObject = Staged("ResearchManager", rootTransform);
    scene.research = researchObject->AddComponent<ResearchManager>();
    // The tier list and the lock list belong together, one lock for each tier, and both must be
    // set before the activation below.
    scene.research->tierList = EconomySceneData::BasicResearchTiers();
    scene.research->tierLockList = EconomySceneData::BasicTierLocks();
    GameObject* researchBuilding = GameObject::Create("Research Building", rootTransform);
    researchBuilding->transform()->SetLocalPosition({-20, 0, 15});
    // A stage's number is also its index in researchBuildings.
    for (int stage = 0; stage < 5; ++stage) {
        scene.research->researchBuildings.emplace_back(GameObject::Create("Stage " + std::to_string(stage), researchBuilding->transform()));
    }
    researchObject->SetActive(true);

    GameObject* epicObject = Staged("EpicResearchManager", rootTransform);
    scene.epicResearch = epicObject->AddComponent<EpicResearchManager>();
    scene.epicResearch->tierList = EconomySceneData::EpicResearchTiers();
    epicObject->SetActive(true);

    // The object is already active here, so the costs arrive after AddComponent has returned; code
    // that runs while the component is being added does not see them.
    GameObject::Create("GameSiloManager", rootTransform)->AddComponent<GameSiloManager>()->siloBuildingCosts =
        EconomySceneData::SolarPanelCosts();
    GameObject::Create("ReBootManager", rootTransform)->AddComponent<ReBootManager>();

    GameObject* walletObject = Staged("AnimalCreator", rootTransform);
    scene.wallet = walletObject->AddComponent<AnimalCreator>();
    AnimalCreator& wallet = *scene.wallet;
    // Both figures are parented to models and stay dormant, while astronautParent below is an
    // active object of the scene.
    wallet.animalPref = AstronautTemplate("Astronaut", models, "astronaut", parts);
    wallet.bulletAstroModel = AstronautTemplate("Bullet Astronaut", models, "bullet", parts);
    wallet.astronautParent = GameObject::Create("Astronauts", rootTransform)->transform();
    GameObject* road = GameObject::Create("Road", rootTransform);
    wallet.waypoints = Points(road->transform(), "Road", {{0, 0, 0}, {0, 0, 6}, {5, 0, 12}, {10, 0, 20}});
    GameObject* bulletRoute = GameObject::Create("Bullet Route", rootTransform);
    // The way out ends at (-8, 0, 8), exactly where the way back starts. The way back joins the
    // road at its second point (0, 0, 6), follows it to (10, 0, 20) and runs on to z 26. Moving a
    // road point means moving its twin here.
    wallet.bulletAstronautWaypoints = Points(bulletRoute->transform(), "Out", {{0, 0, 0}, {-4, 0, 6}, {-8, 0, 8}});
    wallet.bulletAstronautGoBackWaypoints =
        Points(bulletRoute->transform(), "Back", {{-8, 0, 8}, {-4, 0, 6}, {0, 0, 6}, {5, 0, 12}, {10, 0, 20}, {10, 0, 24}, {10, 0, 26}});
    walletObject->SetActive(true);

    GameObject* coloniesObject = Staged("GameColoniesManager", rootTransform);
    scene.colonies = coloniesObject->AddComponent<GameColoniesManager>();
    GameColoniesManager& colonies = *scene.colonies;
    colonies.coloniesList = EconomySceneData::ColonyTypes();
    // The list index gives the level: index 0 gets "Colony Building 1", sized by that type's own
    // colonyMeasure.
    for (std::size_t i = 0; i < colonies.coloniesList.size(); ++i) {
        auto& type = *colonies.coloniesList[i];
        type.colonyObj = BuildingTemplate(static_cast<int>(i) + 1, type.colonyMeasure, models, parts);
    }
    colonies.coloniesHousesParent = GameObject::Create("Colonies", rootTransform)->transform();
    colonies.yellowWarningPref = GameObject::Create("Yellow Warning", models);
    colonies.redWarningPref = GameObject::Create("Red Warning", models);
    colonies.colonyCanUpgSprite = "colonies/buy";
    colonies.colonyCantUpgSprite = "colonies/buy_locked";
    // The navigator and both panels are optional. Whatever is missing leaves its colony scene
    // field as it was, and the lookup has to be done before the manager wakes.
    if (const GameSceneManager* navigator = GameSceneManager::Instance) {
        if (const auto panel = navigator->GetScene("colonies")) colonies.coloniesScene1 = panel->panelObject;
        if (const auto panel = navigator->GetScene("colonies2")) colonies.coloniesScene2 = panel->panelObject;
    }
    coloniesObject->SetActive(true);

    GameObject* fleetObject = Staged("ShippingManager", rootTransform);
    scene.fleet = fleetObject->AddComponent<ShippingManager>();
    ShippingManager& fleet = *scene.fleet;
    fleet.carList = EconomySceneData::VehicleModels();
    GameObject* vehicles = GameObject::Create("Vehicles", rootTransform);
    // The figures are added in the order of carList, so a model and its figure share an index.
    // They wait hidden at a world position, not one relative to their parent.
    for (const auto& model : fleet.carList) {
        GameObject* figure = GameObject::Create(model->carName, vehicles->transform());
        figure->transform()->SetPosition({-80, 0, -8});
        figure->SetActive(false);
        fleet.cars.emplace_back(figure);
    }
    GameObject* box = GameObject::Create("Box", models);
    GameObject* stages = GameObject::Create("Shipping Building", rootTransform);
    stages->transform()->SetLocalPosition({40, 0, -4});
    // One building is made per limit, so adding a limit to the data adds a stage here.
    const std::vector<int> limits = EconomySceneData::ShippingStageLimits();
    for (std::size_t stage = 0; stage < limits.size(); ++stage) {
        // The stage stays inactive here, which lets the conveyor get its box and belt before it
        // can wake.
        GameObject* building = Staged("Stage " + std::to_string(stage), stages->transform());
        auto* conveyor = building->AddComponent<ShippingBoxManager>();
        conveyor->BoxPref = box;
        GameObject* holder = GameObject::Create("Conveyor", building->transform());
        if (BuildingPathView* belt = parts.addPath ? parts.addPath(holder) : nullptr) {
            belt->houseWaypoints = Points(holder->transform(), "Belt", {{-6, 1, 4}, {-3, 1, 4}, {0, 1, 4}});
        }
        // Both lists grow by one entry in each round, so a stage and its conveyor share an index.
        fleet.shippingBuildingList.push_back({building, limits[stage]});
        fleet.shippingBoxManagers.emplace_back(conveyor);
    }
    GameObject* door = GameObject::Create("Garage Door", rootTransform);
    door->transform()->SetLocalPosition({-35, -0.1f, -1.6f});
    door->transform()->SetLocalEulerAngles({240, 270, 90});
    fleet.garageObj = door;
    // Cars, stages, conveyors and the garage door must all be in place by now, since this wakes
    // the fleet manager.
    fleetObject->SetActive(true);
    AddEconomySaveSteps();
    return scene;
}

}  // namespace Ondara
