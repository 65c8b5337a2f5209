/*
 * Builds the models that show how far research has come, out of the same primitive parts as the
 * buildings. AddDecorations creates one ChangeableObjects component and passes it with a Decorator
 * through six builders. A builder makes a group at its place, adds the stages one after another,
 * and stores the group in the matching field of the component. Which stage is visible is not
 * settled here: the builders leave every stage switched on.
 */
#include <cmath>
#include <numbers>

#include "Engine/World/Collider.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Scene/ColonyScenery.h"

// The research decorations: a group per research, whose children are its
// stage models, from the first small sign of the research to its full size.
namespace Ondara::ColonyScenery {

namespace {

using Engine::Color32;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;

// Carries what the builders share. The look and the kit are references, so a Decorator must not
// outlive the call that made it; the root is the parent of the groups.
struct Decorator {
    const ColonyLook& look;
    MeshKit& kit;
    Transform* root;

    // An empty tag means the group takes no taps and gets no collider. Otherwise the box is raised
    // by half its height to stand on the group's origin: a size of 9 by 3 by 6 gives a centre 1.5
    // up.
    GameObject* Group(const std::string& name, Vector3 at, const std::string& tag = "", Vector3 tapSize = {}) {
        GameObject* group = GameObject::Create(name, root);
        group->transform()->SetPosition(at);
        // Every child is a stage model, so the group itself takes the taps.
        if (!tag.empty()) {
            group->SetTag(tag);
            auto* box = group->AddComponent<Engine::BoxCollider>();
            box->center = {0, tapSize.y / 2, 0};
            box->size = tapSize;
        }
        return group;
    }
    // The index goes only into the name. The child's position in the group follows from the order
    // of the calls, so stages have to be created in ascending order, as the builders do.
    Transform* Stage(GameObject* group, int index) {
        return GameObject::Create("Stage " + std::to_string(index), group->transform())->transform();
    }
    GameObject* P(Transform* at, Shape shape, Color32 color, Vector3 position, Vector3 scale, Vector3 euler = {}) {
        return kit.Part("Part", at, shape, color, position, scale, euler);
    }
    GameObject* Glow(Transform* at, Shape shape, Color32 color, Vector3 position, Vector3 scale, Vector3 euler = {}) {
        return kit.GlowPart("Glow", at, shape, color, position, scale, euler);
    }
    // The height in the scale is ignored and replaced by 0.04, which is why callers can pass 0 for
    // it. The separate render queue sets the disc apart from ordinary parts as something lying on
    // the ground.
    GameObject* Flat(Transform* at, Color32 color, Vector3 position, Vector3 scale) {
        GameObject* part = P(at, Shape::CYLINDER, color, position, {scale.x, 0.04f, scale.z});
        part->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::SURFACE;
        return part;
    }
    // A cylinder of scale 1 is two units high, so its y scale is half the height wanted. For a
    // height of 2.6 the shaft is centred at 1.3 with scale 1.3 and the cone sits on it from 2.6 to
    // 3.6.
    void Tower(Transform* at, Vector3 base, float height, Color32 body, Color32 cap) {
        P(at, Shape::CYLINDER, body, base + Vector3(0, height / 2, 0), {0.9f, height / 2, 0.9f});
        P(at, Shape::CONE, cap, base + Vector3(0, height + 0.5f, 0), {1.2f, 1, 1.2f});
    }
    void Lamp(Transform* at, Vector3 base, float height = 2.6f) {
        P(at, Shape::CYLINDER, look.turretBarrel, base + Vector3(0, height / 2, 0), {0.16f, height / 2, 0.16f});
        Glow(at, Shape::SPHERE, look.lampGlow, base + Vector3(0, height + 0.15f, 0), Vector3::one() * 0.55f);
    }
    // Stacks crates in rows of three: crate 4 is the middle one of the second row, at x 1.1 and y
    // 1.5. Odd crates are 15 percent darker. The turn looks random but is the same in every run: i
    // * 13 % 20 - 10 gives -10, 3, -4 and 9 degrees for the first four and stays between -10 and
    // 9.
    void Crates(Transform* at, Vector3 base, int count, Color32 color) {
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % 3) * 1.1f;
            const float y = 0.5f + static_cast<float>(i / 3);
            P(at, Shape::BOX, i % 2 == 0 ? color : Color32{static_cast<std::uint8_t>(color.r * 0.85f), static_cast<std::uint8_t>(color.g * 0.85f),
                                                        static_cast<std::uint8_t>(color.b * 0.85f), 255},
              base + Vector3(x, y, 0), Vector3::one(), {0, static_cast<float>(i * 13 % 20) - 10, 0});
        }
    }
    void Dish(Transform* at, Vector3 base, float mast, float size) {
        P(at, Shape::CYLINDER, look.metal, base + Vector3(0, mast / 2, 0), {0.3f, mast / 2, 0.3f});
        // A turn of 200 degrees is half a turn, which brings the cone's wide side up, plus a tilt
        // of 20.
        P(at, Shape::CONE, look.silver, base + Vector3(0, mast + size * 0.2f, 0), {size, size * 0.35f, size}, {200, 0, 0});
        Glow(at, Shape::SPHERE, look.laser, base + Vector3(0, mast + size * 0.6f, -size * 0.2f), Vector3::one() * 0.35f);
    }
    // The wall ends at 0.7 of the size, exactly at the sphere's centre, so only the upper half of
    // the sphere rises above it. For a size of 1.5 the wall ends at 1.05 and the dome at 1.65.
    void Dome(Transform* at, Vector3 base, float size, Color32 wall, Color32 dome) {
        P(at, Shape::CYLINDER, wall, base + Vector3(0, size * 0.35f, 0), {size, size * 0.35f, size});
        P(at, Shape::SPHERE, dome, base + Vector3(0, size * 0.7f, 0), {size * 0.95f, size * 0.8f, size * 0.95f});
    }
};

float F(int i) { return static_cast<float>(i); }

void GreenHouse(Decorator& d, ChangeableObjects& c) {
    GameObject* g = d.Group("Greenhouse", d.look.decorations.greenHouse, "adv_greenhouse", {9, 3, 6});
    Transform* plot = d.Stage(g, 0);
    d.P(plot, Shape::BOX, {150, 110, 80, 255}, {0, 0.1f, 0}, {9, 0.2f, 5.5f});
    for (int row = 0; row < 3; ++row) d.P(plot, Shape::BOX, d.look.plant, {F(row) * 2.6f - 2.6f, 0.3f, 2.2f}, {2, 0.3f, 0.5f});
    // Tier n has n glass domes, centred as a row. The halving is done in float, so even tiers fall
    // between the odd ones: tier 2 stands at -0.9 and 0.9, tier 3 at -1.8, 0 and 1.8. The domes
    // grow with the tier too, from 1.42 to 1.9 wide.
    for (int tier = 1; tier <= 5; ++tier) {
        Transform* stage = d.Stage(g, tier);
        for (int i = 0; i < tier; ++i) {
            const float x = (F(i) - F(tier - 1) / 2) * 1.8f;
            const float size = 1.3f + 0.12f * F(tier);
            d.P(stage, Shape::SPHERE, d.look.glass, {x, 0.2f, -0.6f}, {size, size * 0.85f, size});
            d.P(stage, Shape::CONE, d.look.plant, {x, size * 0.75f, -0.6f}, {0.5f, 0.7f, 0.5f});
        }
    }
    c.greenHouse = g;
}

void CaveUpgrades(Decorator& d, ChangeableObjects& c) {
    GameObject* g = d.Group("Cave Upgrades", d.look.decorations.caveUpgrades, "adv_cave_mining", {6, 3, 5});
    d.Lamp(d.Stage(g, 0), {-1.5f, 0, -2.5f});
    Transform* cart = d.Stage(g, 1);
    d.P(cart, Shape::BOX, d.look.bronze, {1.5f, 0.7f, -1.5f}, {1.6f, 0.8f, 1.1f});
    // The planet dresses its load in its own mineral.
    d.Glow(cart, Shape::ROCK, {120, 230, 255, 255}, {1.5f, 1.2f, -1.5f}, {0.9f, 0.5f, 0.7f})->SetName("cartminerals");
    // Turned 90 degrees about z, the flat cylinders stand upright as wheels with their axles along
    // x.
    for (float x : {0.9f, 2.1f}) d.P(cart, Shape::CYLINDER, d.look.turretBarrel, {x, 0.3f, -1.5f}, {0.5f, 0.08f, 0.5f}, {0, 0, 90});
    Transform* drill = d.Stage(g, 2);
    d.P(drill, Shape::BOX, d.look.scaffold, {-2.5f, 1.6f, 0.5f}, {0.3f, 3.2f, 0.3f});
    // Upside down, the cone becomes a drill bit whose tip just touches the ground: centre 0.5,
    // height 1.
    d.P(drill, Shape::CONE, d.look.metal, {-2.5f, 0.5f, 0.5f}, {0.8f, 1, 0.8f}, {180, 0, 0});
    d.P(drill, Shape::BOX, d.look.turretBody, {-2.5f, 2.6f, 0.5f}, {1.2f, 0.8f, 1.2f});
    Transform* pile = d.Stage(g, 3);
    // Three crystals shrink from 1.2 to 1.0 and 0.8 in height while their tilt fans out from -12
    // over 0 to 12 degrees.
    for (int i = 0; i < 3; ++i) d.Glow(pile, Shape::CONE, {120, 230, 255, 255}, {0.5f + F(i) * 0.6f, 0.6f, 1.2f}, {0.6f, 1.2f - F(i) * 0.2f, 0.6f}, {F(i) * 12 - 12, 0, 0});
    Transform* belt = d.Stage(g, 4);
    for (int i = 0; i < 4; ++i) d.P(belt, Shape::BOX, d.look.turretBody, {-2 + F(i) * 1.3f, 0.45f, 2.2f}, {1.2f, 0.3f, 0.8f});
    d.Crates(belt, {-2, 0.1f, 2.2f}, 2, d.look.crate);
    c.caveUpgrades = g;
}

void Trophy(Decorator& d, ChangeableObjects& c) {
    GameObject* g = d.Group("Trophy", d.look.decorations.trophy, "adv_mineral_auctions", {2.6f, 5, 2.6f});
    Transform* pedestal = d.Stage(g, 0);
    d.P(pedestal, Shape::CYLINDER, d.look.labWall, {0, 0.6f, 0}, {1.8f, 0.6f, 1.8f});
    d.P(pedestal, Shape::CYLINDER, d.look.gold, {0, 1.25f, 0}, {2, 0.06f, 2});
    const Color32 cups[] = {d.look.bronze, d.look.silver, d.look.gold, {120, 230, 255, 255}};
    // Cup i belongs to stage i + 1, as the pedestal is stage 0. The scale s runs from 0.8 to 1.25
    // and also multiplies the heights of stem and bowl, so a larger cup is taller as well as
    // wider.
    for (int i = 0; i < 4; ++i) {
        Transform* cup = d.Stage(g, i + 1);
        const float s = 0.8f + 0.15f * F(i);
        d.P(cup, Shape::CYLINDER, cups[i], {0, 1.5f, 0}, {0.6f * s, 0.2f, 0.6f * s});
        d.P(cup, Shape::CYLINDER, cups[i], {0, 1.9f * s, 0}, {0.18f * s, 0.4f * s, 0.18f * s});
        GameObject* bowl = d.P(cup, Shape::CONE, cups[i], {0, 2.7f * s, 0}, {1.3f * s, 1.1f * s, 1.3f * s}, {180, 0, 0});
        // The bowl of the last cup trades its plain material for a glowing one of the same colour;
        // the stem and handles stay plain.
        if (i == 3) bowl->GetComponent<Engine::MeshRenderer>()->material = d.kit.Glow(cups[i]);
        for (float side : {-1.f, 1.f}) d.P(cup, Shape::BOX, cups[i], {side * 0.75f * s, 2.7f * s, 0}, {0.15f, 0.6f * s, 0.15f});
    }
    c.trophy = g;
}

void RoadLights(Decorator& d, ChangeableObjects& c) {
    // The group stays at the origin because the road's points are used directly as positions of
    // the lamps.
    GameObject* g = d.Group("Road Lights", Vector3::zero());
    const auto& road = d.look.road;
    // Points beside the road, alternating sides, spread along it.
    const auto beside = [&road](int index, int count) {
        // Maps the index to a distance counted in legs of the road, taking the middle of equal
        // shares so that no lamp stands at the very ends. With five road points and eight lamps,
        // lamp 3 gets 3.5 / 8 * 4 = 1.75, three quarters along leg 1. A longer leg gets as many
        // lamps as a short one, just farther apart.
        const float t = (F(index) + 0.5f) / F(count) * F(static_cast<int>(road.size()) - 1);
        // Keeps leg + 1 within the road even if t were rounded up to the end. The road needs at
        // least two points, or the limit turns negative.
        const int leg = std::min(static_cast<int>(t), static_cast<int>(road.size()) - 2);
        const Vector3 a = road[static_cast<std::size_t>(leg)], b = road[static_cast<std::size_t>(leg) + 1];
        const Vector3 along = (b - a).normalized();
        // A quarter turn in the ground plane: a road running along x gets a side vector along -z.
        const Vector3 side(along.z, 0, -along.x);
        return Vector3::Lerp(a, b, t - F(leg)) + side * (index % 2 == 0 ? 1.8f : -1.8f);
    };
    for (int stage = 0; stage < 4; ++stage) {
        Transform* lamps = d.Stage(g, stage);
        // The stages have 2, 4, 6 and 8 lamps, and each spreads its own number over the entire
        // road, so a later stage does not simply add lamps to the earlier places.
        const int count = 2 * (stage + 1);
        for (int i = 0; i < count; ++i) d.Lamp(lamps, beside(i, count), 2.2f + 0.2f * F(stage));
    }
    // The garland asks for eight places, just like stage 3, so its lights hang directly above that
    // stage's lamps, at 3.4 over globes centred at 2.95.
    Transform* garland = d.Stage(g, 4);
    for (int i = 0; i < 8; ++i) {
        const Vector3 at = beside(i, 8);
        d.Glow(garland, Shape::SPHERE, i % 2 == 0 ? d.look.rocketTrim : d.look.gold, at + Vector3(0, 3.4f, 0), Vector3::one() * 0.45f);
    }
    c.roadLights = g;
}

void SmallGroups(Decorator& d, ChangeableObjects& c) {
    const auto& at = d.look.decorations;
    GameObject* logistics = d.Group("Cheaper Logistics", at.cheaperLogistics);
    // Every stage has its own spot, three to a row. Stage 4 is at x 0 and z 2.4; the stacks hold
    // 2, 3, 4, 2 and 3 crates.
    for (int i = 0; i < 5; ++i) d.Crates(d.Stage(logistics, i), {F(i % 3) * 3.6f - 3.6f, 0, F(i / 3) * 2.4f}, 2 + i % 3, d.look.crate);
    c.cheaperLogistics = logistics;

    GameObject* clock = d.Group("Astro Clock", at.astroClock, "adv_astro_clock", {2.4f, 8, 2.4f});
    const Color32 caps[] = {d.look.bronze, d.look.silver, d.look.gold, d.look.labDome, d.look.portalGlow};
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(clock, i);
        // The last tower is 7 high and its cap ends at 8, which is the height of the tap box;
        // raise both together.
        const float h = 2.6f + 1.1f * F(i);
        d.Tower(stage, Vector3::zero(), h, d.look.labWall, caps[i]);
        d.Glow(stage, Shape::CYLINDER, d.look.lampGlow, {0, h - 0.7f, -0.5f}, {0.9f, 0.05f, 0.9f}, {90, 0, 0});
        d.P(stage, Shape::BOX, d.look.turretBarrel, {0, h - 0.55f, -0.56f}, {0.08f, 0.4f, 0.04f});
    }
    c.astroClock = clock;

    GameObject* ammo = d.Group("Better Ammunition", at.betterAmmunition);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(ammo, i);
        // Boxes fill two columns: stage 3 stands at x 1.4 and z -1.2, clear of the other four.
        const Vector3 base(F(i % 2) * 1.4f, 0, -F(i / 2) * 1.2f);
        d.P(stage, Shape::BOX, {96, 120, 86, 255}, base + Vector3(0, 0.4f, 0), {1.2f, 0.8f, 0.9f});
        // The box's front is at -0.45 and the thin band reaches from there to -0.47, so it shows
        // on the face without sharing its plane.
        d.Glow(stage, Shape::BOX, d.look.turretAlert, base + Vector3(0, 0.55f, -0.46f), {1.2f, 0.15f, 0.02f});
    }
    c.betterAmmunition = ammo;

    GameObject* upgrades = d.Group("Cheaper Upgrades", at.cheaperUpgrades, "adv_cheaper_upgrades", {5, 4, 4});
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(upgrades, i);
        const float w = 2.6f + 0.4f * F(i);
        d.P(stage, Shape::BOX, d.look.garageWall, {0, 1.1f, 0}, {w, 2.2f, 2.4f});
        d.P(stage, Shape::BOX, d.look.bronze, {0, 2.35f, 0}, {w + 0.3f, 0.3f, 2.7f});
        // Stages have 1, 1, 2, 2 and 3 chimneys, counted inwards from the right wall. At the last
        // stage w is 4.2, which puts them at x 1.7, 1.0 and 0.3.
        for (int k = 0; k <= i / 2; ++k) d.P(stage, Shape::CYLINDER, d.look.metal, {w / 2 - 0.4f - F(k) * 0.7f, 3, 0.6f}, {0.35f, 0.7f, 0.35f});
        d.Glow(stage, Shape::CYLINDER, d.look.gear, {0, 1.3f, -1.22f}, {0.9f, 0.05f, 0.9f}, {90, 0, 0});
    }
    c.cheaperUpgrades = upgrades;

    GameObject* lunar = d.Group("Lunar Communication", at.lunarCommunication, "adv_lunar_communication", {3, 7, 3});
    for (int i = 0; i < 5; ++i) d.Dish(d.Stage(lunar, i), Vector3::zero(), 2 + 0.7f * F(i), 1.6f + 0.45f * F(i));
    c.lunarCommunication = lunar;

    GameObject* bank = d.Group("Payment Technologies", at.paymentTech, "adv_payment_tech", {5, 5, 4});
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(bank, i);
        // The storey height drives everything above the 0.4 slab: columns and hall end at 0.4 + h,
        // the roof starts there and the coin floats above its tip. At stage 4, h is 3.8, so the
        // roof runs from 4.2 to 5.1.
        const float h = 1.8f + 0.5f * F(i);
        d.P(stage, Shape::BOX, d.look.labWall, {0, 0.2f, 0}, {4.2f, 0.4f, 3.2f});
        for (int k = 0; k < 4; ++k) d.P(stage, Shape::CYLINDER, d.look.silver, {-1.5f + F(k), 0.4f + h / 2, -1.2f}, {0.35f, h / 2, 0.35f});
        d.P(stage, Shape::BOX, d.look.garageWall, {0, 0.4f + h / 2, 0.2f}, {3.6f, h, 2.2f});
        d.P(stage, Shape::CONE, d.look.gold, {0, 0.4f + h + 0.45f, 0}, {4.6f, 0.9f, 3.4f});
        d.Glow(stage, Shape::CYLINDER, d.look.gold, {0, 0.4f + h + 1.5f, 0}, {0.8f + 0.1f * F(i), 0.08f, 0.8f + 0.1f * F(i)}, {90, 0, 0});
    }
    c.paymentTech = bank;

    GameObject* portal = d.Group("Portal Pylons", at.portal);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(portal, i);
        const int count = 2 * (i + 1);
        for (int k = 0; k < count; ++k) {
            // Divides a full turn by this stage's own count, so the ring is closed and even at 2,
            // 4, 6, 8 or 10 pylons. It is an ellipse, 4.5 wide and 3.2 deep from the centre.
            const float angle = F(k) / F(count) * 2 * std::numbers::pi_v<float>;
            const Vector3 base(std::cos(angle) * 4.5f, 0, std::sin(angle) * 3.2f);
            d.P(stage, Shape::BOX, d.look.turretBody, base + Vector3(0, 0.7f, 0), {0.5f, 1.4f, 0.5f});
            d.Glow(stage, Shape::SPHERE, d.look.portalGlow, base + Vector3(0, 1.7f, 0), Vector3::one() * 0.5f);
        }
    }
    c.portal = portal;

    GameObject* aim = d.Group("Smart Aim", at.smartAim);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(aim, i);
        d.P(stage, Shape::BOX, d.look.turretBody, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
        d.Dish(stage, {0, 1.2f, 0}, 0.6f + 0.3f * F(i), 1 + 0.3f * F(i));
    }
    c.smartAim = aim;

    GameObject* octane = d.Group("High Octane", at.highOctane);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(octane, i);
        for (int k = 0; k <= i; ++k) {
            // Tanks lie three to a layer: tank 4 is second in the upper layer, at y 1.95 and z
            // 1.3.
            const Vector3 base(0, 0.75f + F(k / 3) * 1.2f, F(k % 3) * 1.3f);
            d.P(stage, Shape::CAPSULE, k % 2 == 0 ? d.look.rocketTrim : d.look.rocketBody, base, {1.1f, 1.1f, 2.6f}, {90, 0, 0});
        }
    }
    c.highOctane = octane;

    GameObject* storage = d.Group("Larger Storage", at.largerStorage);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(storage, i);
        for (int k = 0; k <= i; ++k) {
            const float h = 1.6f + 0.3f * F(i);
            // Subtracting half the row's width keeps it centred as it grows: three tanks stand at
            // -1.5, 0 and 1.5.
            const Vector3 base(F(k) * 1.5f - F(i) * 0.75f, 0, 0);
            d.P(stage, Shape::CYLINDER, d.look.silver, base + Vector3(0, h / 2, 0), {1.2f, h / 2, 1.2f});
            d.P(stage, Shape::SPHERE, d.look.gantry, base + Vector3(0, h, 0), {1.2f, 0.6f, 1.2f});
        }
    }
    c.largerStorage = storage;

    GameObject* launcher = d.Group("Advanced Launcher", at.advancedLauncher);
    // Unlike most groups here, the launcher's stages are five different pieces with places of
    // their own round the pad: a lamp, an arm, a fuel line, walls and a ring of lights.
    d.Lamp(d.Stage(launcher, 0), {-3.5f, 0, 2.5f}, 5);
    Transform* arm = d.Stage(launcher, 1);
    d.P(arm, Shape::BOX, d.look.gantry, {-3, 3, -1.5f}, {0.4f, 6, 0.4f});
    d.P(arm, Shape::BOX, d.look.gantry, {-2, 5.2f, -1.5f}, {2, 0.3f, 0.3f});
    Transform* line = d.Stage(launcher, 2);
    d.P(line, Shape::CYLINDER, d.look.rocketTrim, {3.6f, 0.3f, -2.4f}, {0.3f, 1.4f, 0.3f}, {0, 0, 90});
    d.P(line, Shape::CYLINDER, d.look.silver, {5.2f, 0.9f, -2.4f}, {0.9f, 0.9f, 0.9f});
    Transform* walls = d.Stage(launcher, 3);
    for (float x : {-4.6f, 4.6f}) d.P(walls, Shape::BOX, d.look.padColor, {x, 0.6f, 0}, {0.5f, 1.2f, 3.6f});
    Transform* lights = d.Stage(launcher, 4);
    for (int i = 0; i < 8; ++i) {
        const float angle = F(i) * std::numbers::pi_v<float> / 4;
        d.Glow(lights, Shape::SPHERE, d.look.lampGlow, {std::cos(angle) * 4.3f, 0.25f, std::sin(angle) * 4.3f}, Vector3::one() * 0.45f);
    }
    c.advancedLauncher = launcher;

    GameObject* meteors = d.Group("More Meteors", at.moreMeteors);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(meteors, i);
        const float s = 1.4f + 0.25f * F(i);
        d.Dome(stage, Vector3::zero(), s, d.look.labWall, d.look.silver);
        d.P(stage, Shape::CYLINDER, d.look.turretBarrel, {0, s * 1.3f, s * 0.4f}, {0.35f, s * 0.7f, 0.35f}, {-40, 0, 0});
    }
    c.moreMeteors = meteors;

    GameObject* clicker = d.Group("Astro Clicker", at.astroClicker);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(clicker, i);
        const float h = 1.4f + 0.5f * F(i);
        d.P(stage, Shape::CYLINDER, d.look.padColor, {0, 0.15f, 0}, {1.4f, 0.15f, 1.4f});
        d.P(stage, Shape::CYLINDER, d.look.metal, {0, h / 2, 0}, {0.2f, h / 2, 0.2f});
        // The globe's colour changes in steps: two stages in the laser colour, two in gold, and
        // the last in the portal's glow.
        d.Glow(stage, Shape::SPHERE, i < 2 ? d.look.laser : i < 4 ? d.look.gold : d.look.portalGlow, {0, h + 0.3f, 0}, Vector3::one() * (0.6f + 0.1f * F(i)));
    }
    c.astroClicker = clicker;
}

void Construction(Decorator& d, ChangeableObjects& c) {
    const auto& at = d.look.decorations;
    GameObject* estate = d.Group("Space Real Estate", at.spaceRealEstate, "adv_construction_center", {5, 7, 4});
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(estate, i);
        const float h = 3 + 0.8f * F(i);
        d.P(stage, Shape::BOX, d.look.padColor, {0, 0.15f, 0}, {4, 0.3f, 3.4f});
        // Floors number 1, 1, 2, 2 and 3 and are stacked 1.3 apart. The remainder keeps the wall
        // colour within four entries, so stage 4 uses the first colour again.
        for (int floor = 0; floor <= i / 2; ++floor) d.P(stage, Shape::BOX, d.look.buildingWalls[static_cast<std::size_t>(i % 4)], {-0.6f, 0.9f + F(floor) * 1.3f, 0}, {2.4f, 1.2f, 2.4f});
        d.P(stage, Shape::BOX, d.look.scaffold, {1.5f, h / 2, 0}, {0.3f, h, 0.3f});
        d.P(stage, Shape::BOX, d.look.scaffold, {0.6f, h, 0}, {2.8f, 0.25f, 0.25f});
        d.P(stage, Shape::BOX, d.look.turretBarrel, {-0.6f, h - 0.8f, 0}, {0.05f, 1.4f, 0.05f});
    }
    c.spaceRealEstate = estate;

    GameObject* science = d.Group("Space Science", at.spaceScience);
    for (int i = 0; i < 5; ++i) {
        Transform* stage = d.Stage(science, i);
        for (int k = 0; k <= i; ++k) {
            // A step of 1.25 radians is just under a fifth of a turn, so five domes nearly close
            // the ring, and domes already placed keep their angle from stage to stage.
            const float angle = F(k) * 1.25f;
            d.Dome(stage, {std::cos(angle) * 2.6f, 0, std::sin(angle) * 2.6f}, 0.9f + 0.1f * F(i), d.look.labWall, d.look.labDome);
        }
    }
    // This group has a sixth stage. Its glass dome stands at the centre, in the space the ring of
    // radius 2.6 leaves free, on a disc wide enough to reach beneath the ring.
    Transform* base = d.Stage(science, 5);
    d.Flat(base, d.look.padColor, {0, 0.02f, 0}, {7.5f, 0, 7.5f});
    d.Dome(base, Vector3::zero(), 1.5f, d.look.labWall, d.look.glass);
    c.spaceScience = science;
}

}  // namespace

// Returns the component with its research groups filled in, owned by the new holder object. The
// turret fields are not set here: AddBuildings takes this component by reference and fills them,
// so this has to run before it.
ChangeableObjects* AddDecorations(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* holder = GameObject::Create("ChangeableObjects", parent);
    auto* changeable = holder->AddComponent<ChangeableObjects>();
    Decorator d{look, kit, holder->transform()};
    GreenHouse(d, *changeable);
    CaveUpgrades(d, *changeable);
    Trophy(d, *changeable);
    RoadLights(d, *changeable);
    SmallGroups(d, *changeable);
    Construction(d, *changeable);
    return changeable;
}

}  // namespace Ondara::ColonyScenery
