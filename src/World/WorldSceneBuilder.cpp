/*
 * Assembles the colony world on top of an economy that already exists. AddWorldToGameScene puts
 * scenery, rocket, turret, meteors, walkers and tap handling under one root, then hands the
 * results to the economy's singletons: models and routes to the wallet, the map and garage to the
 * story, finished buildings to the colonies. Reusable models hang under an inactive templates
 * object. The order matters, since later steps take the turret, fleet and decorations made
 * earlier, and the random walkers wake only after the roads and buildings are in place.
 */
#include "World/WorldSceneBuilder.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySceneData.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Effects/PlanetCover.h"
#include "World/Effects/RewardEffectsBuilder.h"
#include "World/WelcomeBack/WelcomeBackPopup.h"
#include "World/Cameras/CameraShake.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Rocket/RocketMultiplierDisplay.h"
#include "World/Rocket/RocketMultiplierTimer.h"
#include "World/Rocket/RocketMultiplierTimerDisplay.h"
#include "World/Scene/ColonyScenery.h"
#include "World/Taps/BuildingClicker.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/TurretAI.h"
#include "World/Turret/TurretPanel.h"
#include "World/Walkers/AnimalRunningAI.h"
#include "World/Walkers/HouseWaypoints.h"
#include "World/Walkers/RandomAstroCreator.h"

namespace Ondara {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Replaces the economy's placeholder points with the look's, keeping the
// economy's lists the ones the walkers read.
void Route(const std::string& name, Transform* parent, const std::vector<Vector3>& points,
           std::vector<Engine::Ref<Transform>>& target) {
    // Old points are removed through their parent, so the whole placeholder group goes with them.
    // Points already gone, or without a parent, are skipped.
    for (auto& old : target) {
        if (Transform* point = old.Get(); point != nullptr && point->parent() != nullptr) Engine::Destroy(point->parent()->gameObject());
    }
    GameObject* group = GameObject::Create(name, parent);
    // Assigning through the reference swaps the contents while the list itself stays where it is,
    // so whoever reads the wallet's list finds the new points.
    target = ColonyScenery::AddPoints(name, group->transform(), points);
}

// The rocket multiplier's slider and texts at the top of the screen.
void AddMultiplierHud(AnimalCreator* wallet) {
    using namespace Engine::UIFactory;
    auto* canvas = MakeCanvas("Rocket Multiplier HUD", 5);
    auto* panel = MakeBox("Multiplier", canvas, 0, 400, 300, 86);
    // Anchored to the middle of the top edge, the panel hangs 70 below it on any screen height;
    // this replaces the position given to MakeBox.
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetAnchoredPosition({0, -70});
    AddImage(panel, Engine::Color::FromBytes(20, 24, 52, 200), 22, false);
    auto* current = AddText(MakeBox("Current", panel, -78, 10, 130, 50), "x1.0", 38, Engine::Color::FromBytes(255, 210, 90));
    auto* maximum = AddText(MakeBox("Max", panel, 62, 12, 150, 40), "", 24, Engine::Color::white());
    auto* sliderBox = MakeBox("Time Left", panel, 0, -26, 260, 14);
    AddImage(sliderBox, Engine::Color::FromBytes(60, 64, 96), 7, false);
    auto* fill = MakeStretched("Fill", sliderBox);
    AddImage(fill, Engine::Color::FromBytes(255, 170, 40), 7, false);
    auto* slider = sliderBox->gameObject()->AddComponent<Engine::Slider>();
    slider->fillRect = fill;
    slider->SetInteractable(false);
    // The texts are display only, so they must not catch taps meant for what lies behind them.
    for (auto* text : {current, maximum}) text->raycastTarget = false;
    auto* display = panel->gameObject()->AddComponent<RocketMultiplierDisplay>();
    display->currentMultiplierText = current;
    display->maxMultiplierText = maximum;
    panel->gameObject()->AddComponent<RocketMultiplierTimerDisplay>()->slider = slider;
    // The wallet gets the same two text objects as the display. Without a wallet the HUD is still
    // built, just not linked to it.
    if (wallet != nullptr) {
        wallet->astroMultiplierText = current->gameObject();
        wallet->astroMaxMultiplierText = maximum->gameObject();
    }
}

// The periodic copy writes the turret's earnings when they are not 0.
void AddWorldSaveSteps() {
    using Storage::LocalData;
    // The steps receive the BoostManagement as an argument and capture nothing, so no pointer to
    // it is kept in the registered callbacks.
    SaveManagerScript::SetStep(SaveStep::METEOR_DIAMOND, SaveManagerScript::WhileExists<BoostManagement>(
                                                             [](SaveWriter& w, BoostManagement& m) { w.Amount(LocalData::MeteorDiamond, m.totalGemFromMeteor); }));
    SaveManagerScript::SetStep(SaveStep::METEOR_MONEY, SaveManagerScript::WhileExists<BoostManagement>(
                                                           [](SaveWriter& w, BoostManagement& m) { w.Amount(LocalData::MeteorMoney, m.totalMoneyFromMeteor); }));
}

// The planet dresses these in its colours when it shows (StoryManager::SetTheMap):
// the colony is the current planet's map, with the cart's minerals in it.
void ShowPlanetLookOn(GameObject* colony, GameObject* garage) {
    StoryManager* story = StoryManager::Instance;
    Planets::PlanetDataController* catalogue = Planets::PlanetDataController::Instance;
    if (story == nullptr) return;
    story->garageObj = garage;
    // The index may lie beyond the loaded planets; then no map object is set, but the garage and
    // the crane gems are still handed over.
    if (catalogue != nullptr && story->mapIndex < static_cast<int>(catalogue->planets.size())) {
        catalogue->planets[static_cast<std::size_t>(story->mapIndex)].mapObject = colony;
    }
    // Only direct children of the crane named Gem are collected. They are appended to the story's
    // list, so calling this twice would enter them twice.
    if (Transform* crane = colony->transform()->Find("Crane")) {
        for (Transform* part : crane->GetChildren()) {
            if (part->gameObject()->name() == "Gem") story->craneGems.emplace_back(part->gameObject());
        }
    }
}

}  // namespace

// Lets the economy attach world components through callbacks. The path comes back as a
// BuildingPathView, so the caller needs no knowledge of HouseWaypoints.
FigureParts WorldFigureParts() {
    FigureParts parts;
    parts.addWalker = [](Engine::GameObject* astronaut) { astronaut->AddComponent<AnimalRunningAI>(); };
    parts.addPath = [](Engine::GameObject* holder) -> BuildingPathView* { return holder->AddComponent<HouseWaypoints>(); };
    return parts;
}

void AddWorldToGameScene() {
    const ColonyLook look = ColonyLook::Default();
    const StoryManager* story = StoryManager::Instance;
    // Without a story the first planet's colours are used; the seasonal actors below fall back to
    // planet 0 in the same way.
    const ColonyLook::Palette palette = ColonyLook::PlanetPalette(story != nullptr ? story->mapIndex : 0);
    MeshKit kit;
    Transform* root = GameObject::Create("World")->transform();
    ColonyScenery::AddCameraAndLight(look, palette);
    ColonyScenery::AddGround(look, palette, kit, root);
    ColonyScenery::AddCave(look, palette, kit, root);
    ColonyScenery::AddRoadTiles(look, kit, root, look.road);
    RocketAnimation* rocket = ColonyScenery::AddRocket(look, kit, root);

    GameObject::Create("RocketMultiplierTimer", root)->AddComponent<RocketMultiplierTimer>();
    AddRewardEffectsToGameScene(root);
    AddWelcomeBackPopup();
    AddPlanetCover();
    auto* activation = GameObject::Create("BoostManagement", root)->AddComponent<BoostManagement>();

    GameObject* templates = GameObject::Create("World Templates", root);
    // An inactive parent keeps every model beneath it hidden and idle, so templates do not act as
    // figures in the world.
    templates->SetActive(false);
    Transform* models = templates->transform();
    // Prices of knocked-down meteors float on their own canvas, under the HUD.
    Engine::RectTransform* worldTexts = Engine::UIFactory::MakeCanvas("World Texts", 3);
    TurretAI* turret = ColonyScenery::AddTurret(look, kit, root, models);
    // The meteors need the turret, so it has to be built before them.
    ColonyScenery::AddMeteors(look, kit, root, models, worldTexts)->turretScp = turret;
    AddTurretPanel(activation);
    AddWorldSaveSteps();
    GameObject* walkersObject = GameObject::Create("RandomAstroCreator", root);
    // Held inactive until the end of the setup: its model, its material names, the wallet's roads
    // and the rebuilt buildings should all be ready before it starts.
    walkersObject->SetActive(false);
    auto* walkers = walkersObject->AddComponent<RandomAstroCreator>();
    walkers->astroPref = ColonyScenery::Astronaut(look, kit, look.astronaut, models);
    // The four material names share the look's base name and differ in the suffix: a base of
    // "suit" would give "suit_limbs", "suit_body", "suit_backpack" and "suit_head".
    walkers->armlegMat = look.orange.name + "_limbs";
    walkers->bodyMat = look.orange.name + "_body";
    walkers->backpackMat = look.orange.name + "_backpack";
    walkers->headMat = look.orange.name + "_head";

    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet != nullptr) {
        wallet->rocketAnimation = rocket;
        // Walkers turn by this share of the way per second (the scene's value).
        wallet->chicRotateSpeed = 600;
        // The wallet gets astronaut models of its own, separate from the one the random walkers
        // use, so naming or tagging them leaves that one alone.
        wallet->animalPref = ColonyScenery::Astronaut(look, kit, look.astronaut, models);
        wallet->bulletAstroModel = ColonyScenery::Astronaut(look, kit, look.bullet, models);
        wallet->animalPref->SetName("Astronaut");
        wallet->bulletAstroModel->SetName("Bullet Astronaut");
        wallet->bulletAstroModel->SetTag("bulletastronaut");
        // Each route clears the economy's placeholder points and fills the same list with the
        // look's.
        Route("Road", root, look.road, wallet->waypoints);
        Route("Bullet Out", root, look.bulletOut, wallet->bulletAstronautWaypoints);
        Route("Bullet Back", root, look.bulletBack, wallet->bulletAstronautGoBackWaypoints);
    }
    AddMultiplierHud(wallet);
    // The fleet comes before the buildings because its shipping building is passed to them; its
    // garage goes to the story afterwards.
    const ColonyScenery::Fleet fleet = ColonyScenery::AddFleet(look, kit, root);
    ChangeableObjects* decorations = ColonyScenery::AddDecorations(look, kit, root);
    ColonyScenery::AddBuildings(look, kit, root, models, fleet.shippingBuilding, turret, *decorations);
    ShowPlanetLookOn(root->gameObject(), fleet.garage);
    ColonyScenery::AddSeasonalActors(look, kit, root, models, static_cast<int>(EconomySceneData::Planets().size()),
                                     story != nullptr ? story->mapIndex : 0);
    // The colonies were set up with the economy's placeholder buildings and
    // road: give every type its building and rebuild the standing slots.
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) {
        for (std::size_t i = 0; i < colonies->coloniesList.size(); ++i) {
            auto& type = *colonies->coloniesList[i];
            Engine::Destroy(type.colonyObj);
            // Building types count from 1 while the list counts from 0, so entry 0 asks for
            // building 1. The placeholder is destroyed first, as this assignment drops the pointer
            // to it.
            type.colonyObj = ColonyScenery::ColonyBuilding(look, kit, static_cast<int>(i) + 1, type.colonyMeasure, models);
        }
        for (int slot = 0; slot < GameColoniesManager::SLOT_COUNT; ++slot) {
            // Upgrading a slot to the level it already has rebuilds its house from the new model,
            // so this must follow the loop above. Slots at level 0 are passed over.
            const int level = colonies->GetColony(slot).colonyLevel;
            if (level > 0) colonies->UpgradeTheColonyHouse(slot, level);
        }
    }
    walkersObject->SetActive(true);
    auto* router = GameObject::Create("BuildingClicker", root)->AddComponent<BuildingClicker>();
    ColonyScenery::AddTapRewards(look, *router, models, worldTexts);
    const ColonyScenery::CameraEffects cameraEffects = ColonyScenery::AddCameraEffects(look, kit, root);
    // The tap router is created before the camera effects exist, so the shake is handed to it
    // afterwards, as the tunnel is to the story.
    router->showerShake = cameraEffects.shake;
    if (StoryManager* planets = StoryManager::Instance) planets->tunnelObject = cameraEffects.tunnel;
}

}  // namespace Ondara
