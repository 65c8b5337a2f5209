/*
 * Assembles the seasonal objects from primitive shapes and stores them in the templates of the
 * Christmas and Halloween events. BuildEventLooks makes an inactive holder, then runs one builder
 * for each event the manager knows. Meteors are copied from the colony's prefab and given a new
 * rock, boxes are built from nothing, and vehicles start from a shared frame that EventVehicle
 * sets up. The colours and the meteor size come from one ColonyLook, and a single MeshKit makes
 * the parts for both events.
 */
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/World/Collider.h"
#include "Engine/World/ParticleEmitter.h"
#include "LiveOps/SpecialEvents/EventSceneParts.h"
#include "LiveOps/SpecialEvents/SpecialEvent.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Scene/MeshKit.h"
#include "World/Scene/VehicleGround.h"

// The meteor, shipping box and vehicle that Christmas and Halloween bring to
// the colony, built as hidden templates in the world's low-poly style.
namespace Ondara::SpecialEvents {

namespace {

using Engine::Color32;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;

// The event's meteor: a copy of the colony's own, so it flies, pays and breaks
// the same way, with its rock's look replaced by the builder's parts.
template <typename Rock>
GameObject* EventMeteor(const std::string& name, Transform* holder, Color32 trail, Rock&& rock) {
    // MeteorManager and its prefab must exist before this runs; otherwise the result is null and
    // the event gets no meteor template.
    const MeteorManager* meteors = MeteorManager::Instance;
    const GameObject* original = meteors != nullptr ? meteors->meteorPref.Get() : nullptr;
    if (original == nullptr) return nullptr;
    // The copy is placed under the inactive holder, so it does not show up in the colony while it
    // serves as a template.
    GameObject* meteor = Engine::Instantiate(original, holder);
    meteor->SetName(name);
    // The prefab must have a first child that holds a child named "Rock". If that structure
    // changes, the half-made copy is destroyed and null is returned, so no meteor with the
    // ordinary look passes for a seasonal one.
    Transform* body = meteor->transform()->childCount() > 0 ? meteor->transform()->GetChild(0) : nullptr;
    Transform* stone = body != nullptr ? body->Find("Rock") : nullptr;
    if (stone == nullptr) {
        Engine::Destroy(meteor);
        return nullptr;
    }
    // The children are gathered into a list of their own first, so destroying them does not
    // disturb the loop.
    const std::vector<Transform*> parts = stone->GetChildren();
    for (Transform* part : parts) Engine::Destroy(part->gameObject());
    if (auto* particles = body->gameObject()->GetComponent<Engine::ParticleEmitter>()) particles->color = trail;
    // The builder runs last and adds its parts to the emptied rock, so the old look must already
    // be marked for removal.
    rock(stone);
    return meteor;
}

// A seasonal vehicle facing +x, hidden until the fleet sends it out; the
// parts go on its body, which keeps to the curved ground.
Transform* EventVehicle(const std::string& name, Transform* holder, const ColonyLook& look, float length, float height) {
    // Returns the body, not the vehicle, because the parts belong on the body. Callers reach the
    // vehicle through the body's parent when they store the template.
    GameObject* vehicle = GameObject::Create(name, holder);
    // The vehicle is inactive in its own right, not just through its holder, so placing it
    // elsewhere does not make it visible.
    vehicle->SetActive(false);
    GameObject* body = GameObject::Create("Body", vehicle->transform());
    // The scale also applies to the parts and the tap area, so a length of 5 becomes 6.25 in the
    // world.
    body->transform()->SetLocalScale(Vector3::one() * 1.25f);
    body->AddComponent<VehicleGround>()->curvature = look.groundCurvature;
    // A tap honks like the first model.
    GameObject* area = GameObject::Create("1", body->transform());
    area->SetTag("car");
    auto* box = area->AddComponent<Engine::BoxCollider>();
    // Raising the centre by half the height rests the box on the ground: a height of 3.2 covers 0
    // to 3.2.
    box->center = {0, height / 2, 0};
    box->size = {length, height, 2.1f};
    return body->transform();
}

// Places four wheels 0.8 in from the ends; a length of 5 puts them at x = -1.7 and 1.7. The centre
// height of 0.42 is half the 0.84 diameter, so they touch the ground at 0, and the turn of 90
// degrees points the axle across the vehicle. Changing the diameter means changing the height too.
void Wheels(const ColonyLook& look, MeshKit& kit, Transform* at, float length, float width) {
    for (float x : {-length / 2 + 0.8f, length / 2 - 0.8f}) {
        for (float z : {-width / 2, width / 2}) kit.Part("Wheel", at, Shape::CYLINDER, look.tyre, {x, 0.42f, z}, {0.84f, 0.3f, 0.84f}, {90, 0, 0});
    }
}

void ChristmasLooks(SpecialEvent& event, const ColonyLook& look, MeshKit& kit, Transform* holder) {
    const Color32 ice{120, 200, 255, 255};
    // The meteor's offsets and sizes are fractions of this, so the whole figure scales together
    // with the colony's meteors.
    const float size = look.meteorSize;
    event.customMeteorTemplate = EventMeteor("Christmas Meteor", holder, {200, 236, 255, 255}, [&](Transform* rock) {
        // A snowball with icy cracks and a sprig of holly.
        kit.Part("Snow", rock, Shape::ROCK, look.snow, Vector3::zero(), {size, size * 0.95f, size});
        // The lump's centre lies about 0.36 of the size from the middle and its radius is 0.225,
        // so it reaches about 0.59, past the snow's 0.5, and shows through the surface.
        kit.GlowPart("Ice", rock, Shape::ROCK, ice, {size * 0.24f, size * 0.16f, -size * 0.22f}, Vector3::one() * size * 0.45f);
        kit.GlowPart("Ice", rock, Shape::ROCK, ice, {-size * 0.26f, -size * 0.12f, size * 0.2f}, Vector3::one() * size * 0.38f);
        // The sign mirrors both the offset and the tilt, giving two matching leaves.
        for (float side : {-1.f, 1.f}) {
            kit.Part("Holly", rock, Shape::SPHERE, look.pine, {side * size * 0.16f, size * 0.46f, 0}, {size * 0.32f, size * 0.08f, size * 0.16f},
                     {0, 0, side * 20});
        }
        for (float x : {-0.06f, 0.06f}) kit.GlowPart("Berry", rock, Shape::SPHERE, look.santaRed, {x * size, size * 0.52f, 0.05f * size}, Vector3::one() * size * 0.12f);
    });

    // A red present with a gold ribbon and bow.
    GameObject* present = GameObject::Create("Christmas Box", holder);
    Transform* p = present->transform();
    kit.Part("Present", p, Shape::BOX, look.santaRed, {0, 0.32f, 0}, {0.62f, 0.52f, 0.62f});
    // The ribbons are 0.02 larger than the present in length and height, so their faces stand just
    // outside the red ones instead of flickering in the same plane.
    kit.Part("Ribbon", p, Shape::BOX, look.gold, {0, 0.325f, 0}, {0.64f, 0.54f, 0.14f});
    kit.Part("Ribbon", p, Shape::BOX, look.gold, {0, 0.325f, 0}, {0.14f, 0.54f, 0.64f});
    // The bow's halves are centred at 0.63 and are 0.14 high, so they dip slightly into the
    // ribbon, whose top is at 0.595, and do not float above it.
    for (float side : {-1.f, 1.f}) kit.Part("Bow", p, Shape::SPHERE, look.gold, {side * 0.1f, 0.63f, 0}, {0.2f, 0.14f, 0.12f}, {0, 0, side * 25});
    event.customShippingBoxTemplate = present;

    // Santa's delivery truck: a red cab with a snowy roof, a tree and presents
    // on its bed and a string of lights along the bed.
    constexpr float LENGTH = 5, WIDTH = 2.1f;
    Transform* t = EventVehicle("Christmas Vehicle", holder, look, LENGTH, 3.2f);
    // The cab's centre is 2.5 - 0.8 = 1.7, and at 1.5 long it covers 0.95 to 2.45, just short of
    // the chassis end at 2.5. The snow, trim and window are placed from this value and move with
    // it.
    const float cabX = LENGTH / 2 - 0.8f;
    kit.Part("Chassis", t, Shape::BOX, look.tyre, {0, 0.55f, 0}, {LENGTH, 0.3f, WIDTH * 0.9f});
    kit.Part("Cab", t, Shape::BOX, look.santaRed, {cabX, 1.35f, 0}, {1.5f, 1.3f, WIDTH});
    kit.Part("Snow", t, Shape::BOX, look.snow, {cabX - 0.1f, 2.04f, 0}, {1.1f, 0.12f, WIDTH * 0.7f});
    kit.Part("Trim", t, Shape::BOX, look.snow, {cabX, 1.05f, 0}, {1.54f, 0.14f, WIDTH + 0.04f});
    kit.Part("Window", t, Shape::BOX, look.glass, {cabX + 0.76f, 1.6f, 0}, {0.05f, 0.55f, WIDTH * 0.8f});
    // Covers x from -2.5 to 0.8, which leaves a gap of 0.15 before the cab.
    kit.Part("Bed", t, Shape::BOX, look.santaRed, {-0.85f, 0.85f, 0}, {3.3f, 0.3f, WIDTH});
    kit.Part("Trim", t, Shape::BOX, look.snow, {-0.85f, 1.02f, 0}, {3.34f, 0.08f, WIDTH + 0.04f});
    kit.Part("Trunk", t, Shape::CYLINDER, look.bronze, {-1.4f, 1.3f, 0}, {0.3f, 0.25f, 0.3f});
    // Three cones shrink as they rise: widths 1.6, 1.18 and 0.76 at heights 1.8, 2.35 and 2.9. The
    // last is 0.66 high, so its tip comes to about 3.23, right where the star sits at 3.25;
    // changing the steps means moving the star.
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        kit.Part("Pine", t, Shape::CONE, look.pine, {-1.4f, 1.8f + k * 0.55f, 0}, {1.6f - k * 0.42f, 0.9f - k * 0.12f, 1.6f - k * 0.42f});
    }
    kit.GlowPart("Star", t, Shape::SPHERE, look.gold, {-1.4f, 3.25f, 0}, Vector3::one() * 0.3f);
    const Color32 gifts[] = {look.gold, look.laser, look.snow};
    for (int i = 0; i < 3; ++i) {
        // The gifts land at (-0.2, -0.45), (0.25, 0.45) and (-0.2, 0) in x and z, turned by 0, 30
        // and 60 degrees so the stack looks loosely loaded.
        const float x = -0.2f + static_cast<float>(i % 2) * 0.45f;
        const float z = i == 2 ? 0 : (i == 0 ? -0.45f : 0.45f);
        kit.Part("Gift", t, Shape::BOX, gifts[i], {x, 1.3f, z}, {0.55f, 0.5f, 0.55f}, {0, static_cast<float>(i) * 30, 0});
    }
    const Color32 bulbs[] = {look.santaRed, look.gold, look.plant};
    // Six bulbs run from x = -2.35 to 0.65, inside the bed's -2.5 to 0.8. The three colours repeat
    // twice, and the two sides match at each x.
    for (int i = 0; i < 6; ++i) {
        const float x = -2.35f + static_cast<float>(i) * 0.6f;
        for (float z : {-WIDTH / 2 - 0.03f, WIDTH / 2 + 0.03f}) kit.GlowPart("Bulb", t, Shape::SPHERE, bulbs[i % 3], {x, 1.02f, z}, Vector3::one() * 0.16f);
    }
    Wheels(look, kit, t, LENGTH, WIDTH);
    // The lamps are centred 0.02 beyond the chassis front, so they stand out from it and stay
    // visible.
    for (float z : {-WIDTH * 0.32f, WIDTH * 0.32f}) kit.GlowPart("Glow", t, Shape::BOX, look.lampGlow, {LENGTH / 2 + 0.02f, 0.9f, z}, {0.06f, 0.22f, 0.3f});
    // t is the body, so its parent is stored: that is the whole vehicle, including the object that
    // is switched on and off.
    event.customVehicleTemplate = t->parent()->gameObject();
}

// Fills the same three templates as ChristmasLooks in the same order, using the helpers for the
// meteor, frame and wheels. A null meteor does not stop the box and the van from being built.
void HalloweenLooks(SpecialEvent& event, const ColonyLook& look, MeshKit& kit, Transform* holder) {
    const Color32 witch{150, 70, 220, 255};
    const float size = look.meteorSize;
    event.customMeteorTemplate = EventMeteor("Halloween Meteor", holder, witch, [&](Transform* rock) {
        // A jack-o'-lantern, its face aglow.
        kit.Part("Pumpkin", rock, Shape::SPHERE, look.pumpkin, Vector3::zero(), {size, size * 0.85f, size});
        kit.Part("Stem", rock, Shape::CYLINDER, look.pine, {0, size * 0.45f, 0}, Vector3::one() * size * 0.16f);
        // The face lies on the -z side, close to the pumpkin's surface at half the size, so the
        // eyes and mouth show instead of sinking inside.
        for (float side : {-0.2f, 0.2f}) kit.GlowPart("Eye", rock, Shape::CONE, look.gold, {side * size, size * 0.1f, -size * 0.46f}, Vector3(0.18f, 0.2f, 0.06f) * size);
        kit.GlowPart("Mouth", rock, Shape::BOX, look.gold, {0, -size * 0.14f, -size * 0.45f}, Vector3(0.45f, 0.08f, 0.06f) * size);
    });

    // A little pumpkin rides the belt.
    GameObject* pumpkin = GameObject::Create("Halloween Box", holder);
    Transform* p = pumpkin->transform();
    // The pumpkin covers heights 0.05 to 0.55, so it rests just above its origin like the
    // Christmas present, which starts at 0.06.
    kit.Part("Pumpkin", p, Shape::SPHERE, look.pumpkin, {0, 0.3f, 0}, {0.66f, 0.5f, 0.66f});
    kit.Part("Stem", p, Shape::CYLINDER, look.pine, {0, 0.58f, 0}, {0.1f, 0.1f, 0.1f});
    event.customShippingBoxTemplate = pumpkin;

    // A night-purple van with glowing windows and a lantern pumpkin on its roof.
    constexpr float LENGTH = 4.6f, WIDTH = 2.0f;
    Transform* v = EventVehicle("Halloween Vehicle", holder, look, LENGTH, 3.0f);
    kit.Part("Chassis", v, Shape::BOX, look.tyre, {0, 0.55f, 0}, {LENGTH, 0.3f, WIDTH * 0.9f});
    // The hull is 4.0 long and covers x from -2.2 to 1.8. The hood covers 1.4 to 2.3, so the two
    // overlap without a seam and the hood ends level with the chassis.
    kit.Part("Hull", v, Shape::BOX, look.spiderBody, {-0.2f, 1.45f, 0}, {LENGTH - 0.6f, 1.5f, WIDTH});
    kit.Part("Hood", v, Shape::BOX, look.spiderBody, {LENGTH / 2 - 0.45f, 1.0f, 0}, {0.9f, 0.6f, WIDTH});
    // Stands 0.02 proud of the hull on every side, which keeps the band visible around it.
    kit.Part("Stripe", v, Shape::BOX, witch, {-0.2f, 1.1f, 0}, {LENGTH - 0.56f, 0.18f, WIDTH + 0.04f});
    kit.Part("Window", v, Shape::BOX, look.glass, {LENGTH / 2 - 0.88f, 1.75f, 0}, {0.05f, 0.55f, WIDTH * 0.8f});
    for (float x : {-1.4f, -0.3f}) {
        // The panes are 0.04 thick and centred 0.02 outside the hull's sides, so their inner faces
        // just touch the wall.
        for (float z : {-WIDTH / 2 - 0.02f, WIDTH / 2 + 0.02f}) kit.GlowPart("Glow", v, Shape::BOX, look.pumpkin, {x, 1.75f, z}, {0.7f, 0.45f, 0.04f});
    }
    // The bottom is at 2.55 - 0.45 = 2.1 and the roof at 2.2, so the lantern sinks 0.1 into the
    // roof and looks seated on it.
    kit.Part("Lantern", v, Shape::SPHERE, look.pumpkin, {-0.6f, 2.55f, 0}, {1.1f, 0.9f, 1.1f});
    kit.Part("Stem", v, Shape::CYLINDER, look.pine, {-0.6f, 3.05f, 0}, Vector3::one() * 0.18f);
    // Its face turned to the camera.
    for (float side : {-0.22f, 0.22f}) kit.GlowPart("Eye", v, Shape::CONE, look.gold, {-0.6f + side, 2.62f, -0.52f}, {0.2f, 0.22f, 0.06f});
    kit.GlowPart("Mouth", v, Shape::BOX, look.gold, {-0.6f, 2.4f, -0.52f}, {0.5f, 0.09f, 0.06f});
    Wheels(look, kit, v, LENGTH, WIDTH);
    for (float z : {-WIDTH * 0.32f, WIDTH * 0.32f}) kit.GlowPart("Glow", v, Shape::BOX, {160, 255, 120, 255}, {LENGTH / 2 + 0.02f, 0.95f, z}, {0.06f, 0.22f, 0.3f});
    event.customVehicleTemplate = v->parent()->gameObject();
}

}  // namespace

// The events must be known to the manager before this call; one that GetEvent does not find is
// skipped and its templates stay as they were.
void BuildEventLooks(SpecialEventManager& manager, Transform* root) {
    GameObject* holder = GameObject::Create("Event Looks", root);
    // The holder is switched off before anything is built under it, so none of the templates
    // appears in the scene, not even for a moment.
    holder->SetActive(false);
    const ColonyLook look = ColonyLook::Default();
    MeshKit kit;
    if (SpecialEvent* christmas = manager.GetEvent("Christmas")) ChristmasLooks(*christmas, look, kit, holder->transform());
    if (SpecialEvent* halloween = manager.GetEvent("Halloween")) HalloweenLooks(*halloween, look, kit, holder->transform());
}

}  // namespace Ondara::SpecialEvents
