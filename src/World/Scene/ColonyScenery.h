#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "World/Scene/ColonyLook.h"
#include "World/Scene/MeshKit.h"

namespace Engine {
class ParticleEmitter;
class RectTransform;
}

namespace Ondara {

class ChangeableObjects;
class ConstructionAnimation;
class BuildingClicker;
class CameraShake;
class MeteorManager;
class Transition;
class RocketAnimation;
class TurretAI;

// Builders of the colony world's objects from the look's description.
namespace ColonyScenery {

// The main camera and the sun.
void AddCameraAndLight(const ColonyLook& look, const ColonyLook::Palette& palette);
// The planet's ground with its rocks and craters.
void AddGround(const ColonyLook& look, const ColonyLook::Palette& palette, MeshKit& kit, Engine::Transform* parent);
// Light tiles along a path of points.
void AddRoadTiles(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent,
                  const std::vector<Engine::Vector3>& path);
// Waypoint objects at the given local points.
std::vector<Engine::Ref<Engine::Transform>> AddPoints(const std::string& prefix, Engine::Transform* parent,
                                                      const std::vector<Engine::Vector3>& points);
// The cave with its three waypoints (tagged "cavewaypoints").
void AddCave(const ColonyLook& look, const ColonyLook::Palette& palette, MeshKit& kit, Engine::Transform* parent);
// A box the world-tap router can hit, on a child of the object carrying the
// tag the router routes by (local centre and size).
void AddTapArea(Engine::GameObject* object, const std::string& tag, Engine::Vector3 center, Engine::Vector3 size);
// A garage building behind the given door, the door looking east.
Engine::GameObject* AddGarage(const ColonyLook& look, MeshKit& kit, Engine::Transform* garage);
// The fleet's road, its vehicles' figures, the shipping building's stages
// with their conveyors and box, and the garage.
struct Fleet {
    Engine::GameObject* garage = nullptr;            // the garage building
    Engine::GameObject* shippingBuilding = nullptr;  // the stages' holder
};
Fleet AddFleet(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent);
// A colony building of a level (1 .. 20) and width, its path in front of it
// towards the road (its own HouseWaypoints). Returned inactive, a template.
Engine::GameObject* ColonyBuilding(const ColonyLook& look, MeshKit& kit, int level, float measure,
                                   Engine::Transform* parent);
// The rocket on its pad, its launch road, smokes and waypoints.
RocketAnimation* AddRocket(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent);
// The meteor turret with its alert icon and bullet (the head carries the
// TurretAI and the tag "turret").
TurretAI* AddTurret(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent, Engine::Transform* templates);
// The meteor manager with its meteor, explosion and price templates; prices
// float on the given canvas.
MeteorManager* AddMeteors(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent, Engine::Transform* templates,
                          Engine::RectTransform* priceCanvas);
// The research decorations with their stage models, and their singleton.
ChangeableObjects* AddDecorations(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent);
// The research lab, solar field, crane, portal and time-travel billboard, the
// turret's seasonal skins (beside the given turret) and the building sites of
// the turret, the lab, the shipping building and the portal.
ConstructionAnimation* AddBuildings(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent,
                                    Engine::Transform* templates, Engine::GameObject* shippingBuilding, TurretAI* turret,
                                    ChangeableObjects& decorations);
// The seasonal figures: the Halloween spiders and the Christmas sleigh and
// Santa (a set for the current planet among planetCount places, hidden until
// their event runs) and the UFO.
void AddSeasonalActors(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent, Engine::Transform* templates,
                       int planetCount, int currentPlanet);
// What the camera's effects builder made.
struct CameraEffects {
    Transition* transition = nullptr;
    CameraShake* shake = nullptr;
    Engine::GameObject* tunnel = nullptr;  // hidden until the time machine shows it
};
// The camera helper, the shader clock, the size matcher, the shake on the
// camera's rig, the cloud transition and the time tunnel under the camera.
CameraEffects AddCameraEffects(const ColonyLook& look, MeshKit& kit, Engine::Transform* parent);
// Puffs that a MeteorExplosion above them gives all at once.
Engine::ParticleEmitter* Burst(Engine::GameObject* object, Engine::Color32 color, float lifetime, float speed,
                               float startSize, float endSize, std::uint32_t seed);
// The tap router's reward text and burst templates and its red warning.
void AddTapRewards(const ColonyLook& look, BuildingClicker& router, Engine::Transform* templates,
                   Engine::RectTransform* worldTexts);
// An astronaut figure wearing a suit, a template for walkers.
Engine::GameObject* Astronaut(const ColonyLook& look, MeshKit& kit, const ColonyLook::Suit& suit,
                              Engine::Transform* parent);

}  // namespace ColonyScenery

}  // namespace Ondara
