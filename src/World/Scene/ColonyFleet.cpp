/*
 * Gives the shipping fleet its visible form: a road, a garage, one model per vehicle and one
 * warehouse per stage. AddFleet takes the figures, stages and garage door that ShippingManager
 * already holds, moves them to the places in ColonyLook and hangs primitive parts on them, so the
 * manager's instance must exist first. Empty entries are skipped without shifting the numbers of
 * later ones. The returned Fleet carries the garage and the shipping building, as far as they were
 * found.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Economy/Shipping/ShippingBoxManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/World/Collider.h"
#include "World/Scene/ColonyScenery.h"
#include "World/Scene/VehicleGround.h"

namespace Ondara::ColonyScenery {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;
using Color32 = Engine::Color32;

// A dark strip along x with light dashes, laid in pieces that follow the ground's curve.
void Road(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* road = GameObject::Create("Vehicle Road", parent);
    constexpr float PIECE = 4;
    // From -48 to 48 in steps of 4 this lays 24 pieces, the first centred at -46. Each takes the
    // ground height at its middle and is 0.05 too long, so neighbours overlap and hide the seam
    // where the height changes.
    for (float x = look.vehicleRoadFrom; x < look.vehicleRoadTo; x += PIECE) {
        const float y = VehicleGround::SurfaceHeight(look.groundCurvature, x + PIECE / 2, look.vehicleRoadZ);
        kit.Part("Asphalt", road->transform(), Shape::BOX, look.asphalt, {x + PIECE / 2, y + 0.02f, look.vehicleRoadZ}, {PIECE + 0.05f, 0.08f, 3.6f});
        // The dash spans 0.06 to 0.10 above the ground and so rests exactly on the asphalt's top.
        kit.Part("Dash", road->transform(), Shape::BOX, look.roadMark, {x + PIECE / 2, y + 0.08f, look.vehicleRoadZ}, {1.6f, 0.04f, 0.22f});
    }
}

// A low-poly vehicle facing +x: bigger models carry a bigger load.
void Vehicle(const ColonyLook& look, MeshKit& kit, GameObject* figure, int level) {
    GameObject* body = GameObject::Create("Body", figure->transform());
    body->transform()->SetLocalScale(Vector3::one() * 1.25f);
    // The ground component goes on the body, not on the figure, whose own height AddFleet sets to
    // 0.
    body->AddComponent<VehicleGround>()->curvature = look.groundCurvature;
    Transform* at = body->transform();
    // Levels count from 1 and the paints repeat: with five colours, level 6 gets the first again.
    const Color32 paint = look.vehicleColors[static_cast<std::size_t>(level - 1) % look.vehicleColors.size()];
    // Integer division makes the bands: levels 1 to 4 give 0, 5 to 8 give 1, and 9 upwards stay at
    // 2. Lengths are then 3.6, 5.0 and 6.4 before the body's scale of 1.25.
    const int size = std::min(2, (level - 1) / 4);  // pickup, box truck, hauler
    const float length = 3.6f + 1.4f * static_cast<float>(size);
    const float width = 1.9f + 0.2f * static_cast<float>(size);
    const float cargoHeight = 1.1f + 0.7f * static_cast<float>(size);
    const float cabX = length / 2 - 0.8f;
    kit.Part("Chassis", at, Shape::BOX, look.tyre, {0, 0.55f, 0}, {length, 0.3f, width * 0.9f});
    kit.Part("Cab", at, Shape::BOX, paint, {cabX, 1.35f, 0}, {1.5f, 1.3f, width});
    kit.Part("Window", at, Shape::BOX, look.glass, {cabX + 0.76f, 1.6f, 0}, {0.05f, 0.55f, width * 0.8f});
    // The cargo rests on the chassis top at 0.7. Its length of length - 1.7 around -0.75 leaves a
    // gap of 0.05 to the cab at every size.
    kit.Part("Cargo", at, Shape::BOX, size == 0 ? paint : look.labWall, {-0.75f, 0.7f + cargoHeight / 2, 0},
             {length - 1.7f, cargoHeight, width});
    // Slightly longer and wider than the cargo, so the stripe's faces stand clear of the box
    // instead of coinciding with it.
    if (size > 0) kit.Part("Stripe", at, Shape::BOX, paint, {-0.75f, 0.9f + cargoHeight * 0.6f, 0}, {length - 1.65f, 0.28f, width + 0.04f});
    if (size == 0) kit.Part("Load", at, Shape::BOX, look.crate, {-0.9f, 1.55f, 0}, {1.2f, 0.7f, 1.2f});
    for (float x : {-length / 2 + 0.8f, length / 2 - 0.8f}) {
        for (float z : {-width / 2, width / 2}) kit.Part("Wheel", at, Shape::CYLINDER, look.tyre, {x, 0.42f, z}, {0.84f, 0.3f, 0.84f}, {90, 0, 0});
    }
    kit.GlowPart("Glow", at, Shape::BOX, look.lampGlow, {length / 2 + 0.02f, 0.9f, width * 0.32f}, {0.06f, 0.22f, 0.3f});
    kit.GlowPart("Glow", at, Shape::BOX, look.lampGlow, {length / 2 + 0.02f, 0.9f, -width * 0.32f}, {0.06f, 0.22f, 0.3f});
    // A tap on the vehicle honks: the router plays the sound its area's name numbers.
    GameObject* area = GameObject::Create(std::to_string(level), at);
    area->SetTag("car");
    auto* box = area->AddComponent<Engine::BoxCollider>();
    // The box reaches from the ground to 0.6 + cargoHeight, which is 0.1 below the cargo's top.
    box->center = {0, 0.3f + cargoHeight / 2, 0};
    box->size = {length, 0.6f + cargoHeight, width};
}

// One warehouse per stage, larger as the fleet grows, with its conveyor
// running out along the road to where the vehicle stops.
void ShippingStage(const ColonyLook& look, MeshKit& kit, GameObject* stage, int index) {
    Transform* at = stage->transform();
    const float grow = static_cast<float>(index);
    const float width = 7 + grow;
    const float height = 1.4f + 0.35f * grow;
    // Low and to the front, so the belt and the vehicle behind it stay in view.
    kit.Part("Plinth", at, Shape::BOX, look.padColor, {-3, 0.12f, 1.6f}, {width + 1, 0.24f, 6.4f});
    // The hall stands on the plinth's top at 0.24 and grows to both sides of its centre. Index 4
    // gives a width of 11 and a height of 2.8. Hatch, stacks and plinth use fixed places, so
    // moving shippingHall means moving them too.
    kit.Part("Hall", at, Shape::BOX, look.garageWall, {look.shippingHall.x, 0.24f + height / 2, look.shippingHall.z}, {width, height, 2.0f});
    kit.Part("Roof", at, Shape::BOX, look.garageRoof, {look.shippingHall.x, 0.32f + height, look.shippingHall.z}, {width + 0.3f, 0.16f, 2.3f});
    kit.Part("Hatch", at, Shape::BOX, look.garageDoor, {-5, 0.8f, 0.42f}, {1.6f, 1.0f, 0.1f});
    // The first stage has no stack, later ones gain one each, up to three at x -6, -4.6 and -3.2.
    for (int chimney = 0; chimney < std::min(index, 3); ++chimney) {
        kit.Part("Stack", at, Shape::CYLINDER, look.metal, {-6.0f + 1.4f * static_cast<float>(chimney), 1.0f + height, -0.8f}, {0.5f, 1.2f, 0.5f});
    }
    // The belt's points lie at local height 1 along z = 4.
    kit.Part("Belt", at, Shape::BOX, look.belt, {-3, 0.78f, 4}, {7.2f, 0.18f, 1.1f});
    for (float z : {3.4f, 4.6f}) kit.Part("Rail", at, Shape::BOX, look.scaffold, {-3, 0.86f, z}, {7.2f, 0.12f, 0.1f});
    for (float x : {-6.2f, -3.0f, 0.2f}) kit.Part("Leg", at, Shape::BOX, look.metal, {x, 0.35f, 4}, {0.2f, 0.7f, 0.9f});
}

}  // namespace

Fleet AddFleet(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    Fleet built;
    ShippingManager* fleet = ShippingManager::Instance;
    if (fleet == nullptr) return built;
    Road(look, kit, parent);

    // The door keeps its own local place; its holder puts it at the road's west end.
    if (GameObject* door = fleet->garageObj.Get()) {
        GameObject* holder = GameObject::Create("Garage", parent);
        // Subtracting the door's local place makes the two add up to garageDoorAt: a door at local
        // x 2 needs its holder at -28 to stand at -26.
        holder->transform()->SetPosition(look.garageDoorAt - door->transform()->localPosition());
        door->transform()->SetParent(holder->transform(), false);
        built.garage = AddGarage(look, kit, door->transform());
    }
    for (std::size_t i = 0; i < fleet->cars.size(); ++i) {
        GameObject* figure = fleet->cars[i].Get();
        if (figure == nullptr) continue;
        // New vehicles start inside the garage, their models' start places counted from its middle.
        if (i == 0) figure->transform()->parent()->SetPosition({look.garageDoorAt.x - 1.8f, 0, look.vehicleRoadZ});
        // Only x is kept from the figure's world position, so the parent has to be moved before
        // this reads it. A local x of 1 under an unscaled, unturned parent at -27.8 gives -26.8.
        figure->transform()->SetPosition({figure->transform()->position().x, 0, look.vehicleRoadZ});
        Vehicle(look, kit, figure, static_cast<int>(i) + 1);
    }
    for (std::size_t i = 0; i < fleet->shippingBuildingList.size(); ++i) {
        GameObject* stage = fleet->shippingBuildingList[i].shippingBuilding.Get();
        if (stage == nullptr) continue;
        if (i == 0) {
            // The first stage's parent is moved, not the stage itself, and the tap area is
            // attached there too, so it does not depend on which stage is active.
            GameObject* holder = stage->transform()->parent()->gameObject();
            built.shippingBuilding = holder;
            holder->transform()->SetPosition(look.shippingBuilding);
            AddTapArea(holder, "shipping", look.shippingHall + Vector3(0, 1, 0), {8, 2, 2.2f});
        }
        ShippingStage(look, kit, stage, static_cast<int>(i));
        // The box managers may be fewer than the stages, hence the bounds check before the access.
        // Only the first one's box gets a crate here.
        if (i < fleet->shippingBoxManagers.size() && fleet->shippingBoxManagers[i] && i == 0) {
            if (GameObject* box = fleet->shippingBoxManagers[i]->BoxPref.Get()) {
                kit.Part("Crate", box->transform(), Shape::BOX, look.crate, {0, 0.32f, 0}, {0.6f, 0.5f, 0.6f});
            }
        }
    }
    return built;
}

}  // namespace Ondara::ColonyScenery
