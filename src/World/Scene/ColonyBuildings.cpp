/*
 * Builds the scenery around the colony from primitive shapes and prepares the building sites for
 * four of its places. A building function creates a root object, hangs scaled parts on it and
 * gives it a tap area; AddSite later puts a scaffold and a smoke cloud round a finished building.
 * AddBuildings runs it in order: the buildings, then the turret and its skins under one holder,
 * then the sites, whose objects are written into the fields of one ConstructionAnimation. A site
 * reads its building's place and scale, so the building has to stand in its final pose first.
 */
#include <cmath>
#include <numbers>

#include "Engine/World/Animator.h"
#include "World/Construction/ConsSmoke.h"
#include "World/Construction/BuildingStageWatch.h"
#include "World/Effects/SceneMotions.h"
#include "World/Effects/smokeSS.h"
#include "Economy/Testing/TestManager.h"
#include "Engine/Platform/Application.h"
#include "World/Construction/ConstructionAnimation.h"
#include "World/Construction/ConstructionAnimationEvents.h"
#include "World/Construction/ConstructionSitePose.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Scene/ColonyScenery.h"
#include "World/Turret/TurretAI.h"

// The buildings a tap reaches besides the colonies, the garage and the
// turret, the turret's seasonal skins, and the four building sites.
namespace Ondara::ColonyScenery {

namespace {

using Engine::Animator;
using Engine::Color32;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;
using Trigger = Animator::Condition;

constexpr float PI = std::numbers::pi_v<float>;

// The place goes in through SetPosition, not SetLocalPosition as for inner points, so it is a
// scene position and not an offset from the parent. Parts added afterwards are laid out from this
// root.
GameObject* Building(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* building = GameObject::Create(name, parent);
    building->transform()->SetPosition(at);
    return building;
}

GameObject* ResearchLab(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* lab = Building("Research Lab", parent, look.researchLab);
    Transform* at = lab->transform();
    kit.Part("Plinth", at, Shape::BOX, look.padColor, {0, 0.2f, 0}, {8, 0.4f, 6.5f});
    kit.Part("Hall", at, Shape::BOX, look.labWall, {-1, 1.6f, 0}, {5.5f, 2.6f, 4.6f});
    // The stripe reaches z -2.37 while the hall's front face lies at -2.3, a step of just 0.07.
    // The depth offset keeps two surfaces this close from flickering into each other at a
    // distance; the door below needs it for the same reason.
    kit.Part("Stripe", at, Shape::BOX, look.labDome, {-1, 2.5f, -2.32f}, {5.5f, 0.3f, 0.1f})
        ->GetComponent<Engine::MeshRenderer>()->depthOffset = -1.5f;
    kit.Part("Dome Base", at, Shape::CYLINDER, look.labWall, {2.2f, 1.5f, 0.4f}, {3.4f, 1.1f, 3.4f});
    kit.Part("Dome", at, Shape::SPHERE, look.labDome, {2.2f, 2.6f, 0.4f}, {3.3f, 2.8f, 3.3f});
    kit.Part("Telescope", at, Shape::CYLINDER, look.turretBarrel, {2.6f, 4.1f, 0.2f}, {0.5f, 1.2f, 0.5f}, {-35, 0, -20});
    kit.Part("Mast", at, Shape::CYLINDER, look.metal, {-2.8f, 3.9f, 0.8f}, {0.15f, 1.3f, 0.15f});
    kit.GlowPart("Glow", at, Shape::SPHERE, look.laser, {-2.8f, 5.3f, 0.8f}, Vector3::one() * 0.45f);
    kit.Part("Door", at, Shape::BOX, look.garageDoor, {-1, 1.1f, -2.35f}, {1.4f, 1.6f, 0.1f})
        ->GetComponent<Engine::MeshRenderer>()->depthOffset = -1.5f;
    // The box's centre lies at half its height, so it stands on the building's base: 2.5 up with a
    // height of 5 covers 0 to 5. The other buildings here follow the same rule, so change both
    // numbers together.
    AddTapArea(lab, "research", {0, 2.5f, 0}, {8, 5, 6.5f});
    return lab;
}

GameObject* SolarField(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* field = Building("Solar Field", parent, look.solarField);
    Transform* at = field->transform();
    kit.Part("Station", at, Shape::BOX, look.garageWall, {-4.6f, 1.2f, 0}, {2.6f, 2.4f, 2.6f});
    kit.Part("Station Roof", at, Shape::BOX, look.gold, {-4.6f, 2.5f, 0}, {2.9f, 0.25f, 2.9f});
    kit.GlowPart("Glow", at, Shape::BOX, look.lampGlow, {-4.6f, 1.6f, -1.32f}, {1.4f, 0.5f, 0.05f});
    // Eight panels in two rows of four: i % 4 picks the column and i / 4 the row. Panel 5 gets x
    // -2.2 + 1 * 2.3 = 0.1 and z 1 * 2.4 - 1.2 = 1.2.
    for (int i = 0; i < 8; ++i) {
        const Vector3 base(-2.2f + static_cast<float>(i % 4) * 2.3f, 0, static_cast<float>(i / 4) * 2.4f - 1.2f);
        kit.Part("Post", at, Shape::CYLINDER, look.metal, base + Vector3(0, 0.45f, 0), {0.18f, 0.45f, 0.18f});
        kit.Part("Panel", at, Shape::BOX, look.solarPanel, base + Vector3(0, 1, 0), {2, 0.12f, 1.6f}, {-25, 0, 0});
        // The frame shares the panel's tilt but is 0.15 larger each way and sits 0.04 lower, so it
        // shows as a rim and does not cover the panel's face.
        kit.Part("Frame", at, Shape::BOX, look.silver, base + Vector3(0, 0.96f, 0), {2.15f, 0.06f, 1.75f}, {-25, 0, 0});
    }
    AddTapArea(field, "silo", {0, 1.3f, 0}, {12, 2.6f, 5.6f});
    // Two lights run round the station's roof; a glint circles over a panel.
    auto* loop = field->AddComponent<siloLightEffect>();
    // Waypoints go into the list in order of angle, 60 degrees apart, on a circle of radius 1.75
    // round the station. Corner 1 lands at x -4.6 + 0.875 = -3.725 and z 1.52. The height of 2.72
    // clears the roof, whose top is at 2.625. The count comes from the effect's own constant, so
    // the list and the effect agree on it.
    for (int corner = 0; corner < siloLightEffect::EDGES; ++corner) {
        const float angle = static_cast<float>(corner) * PI / 3;
        GameObject* point = GameObject::Create("Roof Corner", at);
        point->transform()->SetLocalPosition({-4.6f + 1.75f * std::cos(angle), 2.72f, 1.75f * std::sin(angle)});
        loop->wpList.emplace_back(point->transform());
    }
    loop->lightObj = kit.GlowPart("Glow", at, Shape::SPHERE, look.lampGlow, Vector3::zero(), Vector3::one() * 0.32f);
    loop->lightObj2 = kit.GlowPart("Glow", at, Shape::SPHERE, look.laser, Vector3::zero(), Vector3::one() * 0.32f);
    GameObject* glint = GameObject::Create("Panel Glint", at);
    // This point lies in the row at z -1.2, halfway between the panels at x 0.1 and 2.4. The light
    // is a child at its origin, so its motion is measured from here.
    glint->transform()->SetLocalPosition({1.25f, 1.25f, -1.2f});
    auto* sweep = glint->AddComponent<SolarPanelLight>();
    sweep->light = kit.GlowPart("Glow", glint->transform(), Shape::SPHERE, look.glass, Vector3::zero(), Vector3::one() * 0.22f);
    return field;
}

GameObject* Crane(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* crane = Building("Crane", parent, look.crane);
    Transform* at = crane->transform();
    kit.Part("Foot", at, Shape::BOX, look.padColor, {0, 0.3f, 0}, {2.6f, 0.6f, 2.6f});
    // Six mast segments 1.4 apart, each 1.3 high, which leaves narrow gaps between them. The last
    // is centred at 0.6 + 7 + 0.7 = 8.3 and ends at 8.95, exactly where the cab begins, so a
    // change of count or step means moving the cab, the jib and what hangs from it.
    for (int i = 0; i < 6; ++i) {
        const float y = 0.6f + static_cast<float>(i) * 1.4f;
        kit.Part("Mast", at, Shape::BOX, look.scaffold, {0, y + 0.7f, 0}, {0.9f, 1.3f, 0.9f});
        kit.Part("Brace", at, Shape::BOX, look.garageDoor, {0, y + 0.7f, 0}, {0.95f, 0.12f, 0.95f}, {0, 0, 45});
    }
    kit.Part("Cab", at, Shape::BOX, look.labWall, {0.4f, 9.5f, 0}, {1.4f, 1.1f, 1.2f});
    kit.GlowPart("Glow", at, Shape::BOX, look.rocketWindow, {0.4f, 9.6f, -0.62f}, {1, 0.5f, 0.05f});
    kit.Part("Jib", at, Shape::BOX, look.scaffold, {-2.6f, 10.4f, 0}, {8, 0.5f, 0.6f});
    kit.Part("Counterweight", at, Shape::BOX, look.turretBody, {2.4f, 10.1f, 0}, {1.4f, 1, 1});
    // The cable spans 6.6 to 10.2, so its ends sink slightly into the load and the jib and no gap
    // shows at either.
    kit.Part("Cable", at, Shape::BOX, look.turretBarrel, {-5.8f, 8.4f, 0}, {0.06f, 3.6f, 0.06f});
    kit.Part("Load", at, Shape::BOX, look.gantry, {-5.8f, 6.3f, 0}, {1.3f, 0.8f, 1.3f});
    // The mineral it lifts; the planet gives it its own colour.
    kit.Part("Gem", at, Shape::ROCK, {120, 230, 255, 255}, {-6.1f, 6.95f, 0.1f}, {0.7f, 0.5f, 0.6f});
    kit.Part("Gem", at, Shape::ROCK, {120, 230, 255, 255}, {-5.5f, 6.9f, -0.2f}, {0.5f, 0.4f, 0.5f}, {0, 40, 0});
    kit.GlowPart("Glow", at, Shape::SPHERE, look.rocketTrim, {-6.5f, 10.8f, 0}, Vector3::one() * 0.4f);
    AddTapArea(crane, "crane", {-1.5f, 5.5f, 0}, {9.5f, 11, 3});
    return crane;
}

GameObject* PortalGate(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* portal = Building("Portal", parent, look.portalGate);
    Transform* at = portal->transform();
    kit.Part("Base", at, Shape::CYLINDER, look.padColor, {0, 0.2f, 0}, {5, 0.2f, 2.6f});
    // Thirteen blocks follow a half circle of radius 2.4 about a centre 2.7 up, from the right
    // pillar over the top to the left one. Block 6 is at 90 degrees, so x is 0 and y is 5.1. Even
    // blocks take the pillars' colour, and as both 0 and 12 are even, the arch matches the pillars
    // at its two feet. The angle is turned into degrees because rotations are given in degrees.
    for (int i = 0; i <= 12; ++i) {
        const float angle = PI * static_cast<float>(i) / 12;
        kit.Part("Arch", at, Shape::BOX, i % 2 == 0 ? look.turretBody : look.metal,
                 {std::cos(angle) * 2.4f, 2.8f + std::sin(angle) * 2.4f - 0.1f, 0}, {0.7f, 0.7f, 0.7f}, {0, 0, angle * 180 / PI});
    }
    for (float side : {-2.4f, 2.4f}) kit.Part("Pillar", at, Shape::BOX, look.turretBody, {side, 1.4f, 0}, {0.8f, 2.8f, 0.8f});
    kit.GlowPart("Glow", at, Shape::CYLINDER, look.portalGlow, {0, 2.8f, 0}, {3.8f, 0.05f, 3.8f}, {90, 0, 0});
    // The paler, smaller disc is shifted 0.05 towards the front; at the same depth the larger disc
    // would hide it.
    kit.GlowPart("Glow", at, Shape::CYLINDER, {230, 210, 255, 255}, {0, 2.8f, -0.05f}, {2, 0.05f, 2}, {90, 0, 0});
    AddTapArea(portal, "portal", {0, 2.8f, 0}, {6, 5.6f, 2});
    return portal;
}

GameObject* Billboard(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* board = Building("Time Travel Billboard", parent, look.billboard);
    Transform* at = board->transform();
    for (float side : {-2.2f, 2.2f}) kit.Part("Post", at, Shape::BOX, look.metal, {side, 1.8f, 0.2f}, {0.3f, 3.6f, 0.3f});
    kit.Part("Board", at, Shape::BOX, {40, 50, 110, 255}, {0, 4.4f, 0}, {6.4f, 3.2f, 0.3f});
    kit.Part("Frame", at, Shape::BOX, look.gold, {0, 4.4f, 0.05f}, {6.8f, 3.6f, 0.2f});
    // Two cones make an hourglass. The upper one is turned over, so its tip comes down to 4.45 and
    // nearly meets the lower one's tip at 4.35.
    kit.GlowPart("Glow", at, Shape::CONE, look.gold, {0, 4.95f, -0.25f}, {1.1f, 1, 0.2f}, {180, 0, 0});
    kit.GlowPart("Glow", at, Shape::CONE, look.gold, {0, 3.85f, -0.25f}, {1.1f, 1, 0.2f});
    kit.GlowPart("Glow", at, Shape::SPHERE, look.portalGlow, {-2.2f, 4.4f, -0.25f}, {0.5f, 0.5f, 0.1f});
    kit.GlowPart("Glow", at, Shape::SPHERE, look.portalGlow, {2.2f, 4.4f, -0.25f}, {0.5f, 0.5f, 0.1f});
    AddTapArea(board, "prestigebillboard", {0, 3.5f, 0}, {7, 7, 1.2f});
    return board;
}

// Gives an object a two-state animator: it rests in Idle, the trigger starts the named state, and
// the way back has no trigger condition, so nobody has to send a second one. Callers leave the
// state name of their events empty, because it is filled in here with the playing state. An event
// timed at the full length, such as 3 in a state 3 long, marks the end.
Animator* SiteAnimator(GameObject* object, const std::string& playing, float length, const std::string& trigger,
                       std::vector<Animator::TimedEvent> events) {
    auto* animator = object->AddComponent<Animator>();
    animator->AddState({"Idle", 1, true});
    animator->AddState({playing, length, false});
    animator->AddTransition({"Idle", playing, {{Trigger::Kind::TRIGGER, trigger}}});
    animator->AddTransition({playing, "Idle", {}, true});
    // The events were passed by value, so writing the state name into them changes this function's
    // copy and not the caller's list.
    for (auto& event : events) {
        event.state = playing;
        animator->AddEvent(event);
    }
    return animator;
}

// Tells AddSite where to put its results: the addresses of three fields in ConstructionAnimation.
// They are written at the very end of AddSite, so they must not be null and can be read as soon as
// it returns.
struct Site {
    ConstructionAnimation::Object *building, *scaffold, *smoke;
};

// Scaffold and smoke around a finished building; both start hidden.
void AddSite(const ColonyLook& look, MeshKit& kit, GameObject* building, Vector3 size, const Site& site) {
    // The scaffold and the smoke become siblings of the building and not its children, so hiding
    // or scaling the building leaves them as they are.
    Transform* parent = building->transform()->parent();
    Vector3 at = building->transform()->position();
    at.y = 0;
    SiteAnimator(building, "End", 1, ConstructionAnimation::PlayConstructionEndAnim, {{"", 1, "BuildingAnimCompleted"}});
    building->AddComponent<ConstructionAnimationEvents>();
    auto* pose = building->AddComponent<ConstructionSitePose>();
    pose->part = ConstructionSitePose::Part::BUILDING;
    // The scale is taken once, here, as the size to return to. A building that is resized later
    // has to update it too.
    pose->restScale = building->transform()->localScale();

    GameObject* scaffold = Building(building->name() + " Scaffold", parent, at);
    Transform* frame = scaffold->transform();
    const float hx = size.x / 2, hz = size.z / 2;
    for (float x : {-hx, hx}) {
        for (float z : {-hz, hz}) kit.Part("Pole", frame, Shape::BOX, look.scaffold, {x, size.y / 2, z}, {0.25f, size.y, 0.25f});
    }
    // Three rings of bars at one, two and three thirds of the height. For the lab, 5.5 high, they
    // lie at about 1.83, 3.67 and 5.5, the last level with the tops of the poles.
    for (int level = 1; level <= 3; ++level) {
        const float y = size.y * static_cast<float>(level) / 3;
        for (float z : {-hz, hz}) kit.Part("Bar", frame, Shape::BOX, look.scaffold, {0, y, z}, {size.x, 0.18f, 0.18f});
        for (float x : {-hx, hx}) kit.Part("Bar", frame, Shape::BOX, look.scaffold, {x, y, 0}, {0.18f, 0.18f, size.z});
    }
    // The core's centre is at 0.3 of the height and its height is 0.6 of it, so it stands on the
    // ground inside the poles and fills the frame up to 60 percent.
    kit.Part("Core", frame, Shape::BOX, look.padColor, {0, size.y * 0.3f, 0}, {size.x * 0.7f, size.y * 0.6f, size.z * 0.7f});
    for (float x : {-hx * 0.5f, hx * 0.5f}) kit.Part("Stripe", frame, Shape::BOX, look.garageDoor, {x, 0.5f, -hz}, {0.4f, 1, 0.1f}, {0, 0, 30});
    SiteAnimator(scaffold, "Build", 3, ConstructionAnimation::Play, {{"", 3, "ConstAnimCompleted"}});
    scaffold->AddComponent<ConstructionAnimationEvents>();
    scaffold->AddComponent<ConstructionSitePose>()->part = ConstructionSitePose::Part::SCAFFOLD;
    scaffold->SetActive(false);

    GameObject* smoke = Building(building->name() + " Smoke", parent, at);
    Transform* cloud = smoke->transform();
    // The animator comes before the pose, which takes its events.
    SiteAnimator(smoke, "Play", 4.5f, ConstructionAnimation::Play,
                 {{"", 0.01f, "Puff"}, {"", 1.2f, "Puff"}, {"", 2.4f, "Puff"}, {"", 4.5f, "SmokeAnimCompleted"}});
    auto* smokePose = smoke->AddComponent<ConstructionSitePose>();
    smokePose->part = ConstructionSitePose::Part::SMOKE;
    // A step of 2.1 radians is close to a third of a turn, so three low dust clouds spread evenly
    // round the footprint.
    for (int i = 0; i < 3; ++i) {
        const float angle = static_cast<float>(i) * 2.1f;
        kit.Part("Dust", cloud, Shape::SPHERE, look.smoke, {std::cos(angle) * hx, 0.4f, std::sin(angle) * hz}, {2.4f, 0.9f, 2.2f});
    }
    // Six puffs stand 60 degrees apart, just inside the footprint at 0.9 of its half size. Heights
    // repeat every three: with a height of 5.5 they are 0.8, 2.175 and 3.55. They start at zero
    // scale, so nothing of them shows until something raises it, and they are listed in the pose,
    // which thereby knows them.
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * PI / 3 + 0.3f;
        GameObject* puff = kit.Part("Puff", cloud, Shape::SPHERE, look.smoke,
                                    {std::cos(angle) * hx * 0.9f, 0.8f + static_cast<float>(i % 3) * size.y * 0.25f, std::sin(angle) * hz * 0.9f},
                                    Vector3::zero());
        puff->AddComponent<ConsSmoke>()->scaleHorizon = 3 + static_cast<float>(i % 3) * 0.8f;
        smokePose->puffs.emplace_back(puff);
    }
    GameObject* gear = GameObject::Create("Gear Icon", cloud);
    gear->transform()->SetLocalPosition({0, size.y + 2.5f, 0});
    kit.GlowPart("Glow", gear->transform(), Shape::CYLINDER, look.gear, Vector3::zero(), {1.8f, 0.25f, 1.8f}, {90, 0, 0});
    kit.GlowPart("Glow", gear->transform(), Shape::CYLINDER, look.garageDoor, {0, 0, -0.05f}, {0.7f, 0.3f, 0.7f}, {90, 0, 0});
    // Eight teeth 45 degrees apart, each turned by its own angle so that it points outwards. At
    // radius 1.05 a tooth reaches inward to about 0.83, inside the hub's radius of 0.9, and so
    // joins it without a gap.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = static_cast<float>(tooth) * PI / 4;
        kit.GlowPart("Glow", gear->transform(), Shape::BOX, look.gear, {std::cos(angle) * 1.05f, std::sin(angle) * 1.05f, 0}, {0.45f, 0.45f, 0.25f},
             {0, 0, angle * 180 / PI});
    }
    // The gear is switched off on its own, so switching the smoke on does not bring it up as well.
    // The pose and the events component share this one object.
    gear->SetActive(false);
    smokePose->spinning = gear;
    smoke->AddComponent<ConstructionAnimationEvents>()->gearIcon = gear;
    smoke->SetActive(false);

    *site.building = building;
    *site.scaffold = scaffold;
    *site.smoke = smoke;
}

// A copy of the turret in a season's colours with its topper.
GameObject* TurretSkin(const ColonyLook& look, MeshKit& kit, Transform* parent, Transform* templates, const std::string& name,
                       Color32 body, Color32 head, Color32 trim) {
    // Works on a copy of the look with three colours replaced, so AddTurret builds a complete
    // turret at the usual place and scale, and the caller's look stays unchanged.
    ColonyLook skin = look;
    skin.turretBody = body;
    skin.turretHead = head;
    skin.gantry = trim;
    TurretAI* ai = AddTurret(skin, kit, parent, templates);
    GameObject* root = ai->turretCenterObj->gameObject();
    root->SetName(name);
    Transform* top = ai->transform();
    // The name selects the topper, so it has to match the strings in AddBuildings letter for
    // letter. A name that is neither of the first two gets the heart, made of two spheres and a
    // cone turned point down. The toppers hang on the transform that carries TurretAI, not on the
    // root.
    if (name == "Christmas Turret") {
        kit.Part("Hat", top, Shape::CONE, look.santaRed, {0, 1.2f, -0.2f}, {1.3f, 1.3f, 1.3f}, {-15, 0, 0});
        kit.Part("Pompom", top, Shape::SPHERE, look.labWall, {0, 1.95f, -0.42f}, Vector3::one() * 0.45f);
        kit.Part("Brim", top, Shape::CYLINDER, look.labWall, {0, 0.65f, -0.1f}, {1.5f, 0.15f, 1.5f});
    } else if (name == "Halloween Turret") {
        kit.GlowPart("Glow", top, Shape::BOX, look.pumpkin, {-0.35f, 0.45f, 0.92f}, {0.3f, 0.2f, 0.05f});
        kit.GlowPart("Glow", top, Shape::BOX, look.pumpkin, {0.35f, 0.45f, 0.92f}, {0.3f, 0.2f, 0.05f});
        kit.Part("Stem", top, Shape::CYLINDER, look.pine, {0, 0.95f, 0}, {0.25f, 0.3f, 0.25f});
    } else {
        kit.GlowPart("Glow", top, Shape::SPHERE, {255, 90, 140, 255}, {-0.25f, 1.05f, 0}, Vector3::one() * 0.55f);
        kit.GlowPart("Glow", top, Shape::SPHERE, {255, 90, 140, 255}, {0.25f, 1.05f, 0}, Vector3::one() * 0.55f);
        kit.GlowPart("Glow", top, Shape::CONE, {255, 90, 140, 255}, {0, 0.7f, 0}, {0.95f, 0.6f, 0.5f}, {180, 0, 0});
    }
    root->SetActive(false);
    return root;
}

}  // namespace

// The turret and the shipping building may be null. Without a turret the default turret field is
// left as it was, though the skins and their site are still made; without a shipping building its
// site is skipped and those three fields stay unset. The returned component belongs to a new
// object under the parent.
ConstructionAnimation* AddBuildings(const ColonyLook& look, MeshKit& kit, Transform* parent, Transform* templates,
                                    GameObject* shippingBuilding, TurretAI* turret, ChangeableObjects& decorations) {
    SolarField(look, kit, parent);
    Crane(look, kit, parent);
    Billboard(look, kit, parent);
    GameObject* lab = ResearchLab(look, kit, parent);
    GameObject* portal = PortalGate(look, kit, parent);

    // The skins stand where the turret stands; the site holds them all.
    GameObject* turrets = turret != nullptr ? turret->turretCenterObj->gameObject() : nullptr;
    GameObject* site = Building("Turret Site", parent, Vector3::zero());
    if (turrets != nullptr) {
        // Under the holder the turret shares one parent with its skins. The holder is what AddSite
        // gets as the building, so its animation moves whichever of them is shown.
        turrets->transform()->SetParent(site->transform());
        decorations.defaultTurret = turrets;
    }
    decorations.christmasTurret = TurretSkin(look, kit, site->transform(), templates, "Christmas Turret", {190, 40, 50, 255}, look.labWall, look.pine);
    decorations.halloweenTurret = TurretSkin(look, kit, site->transform(), templates, "Halloween Turret", {50, 36, 60, 255}, look.pumpkin, look.pumpkin);
    decorations.valentineTurret = TurretSkin(look, kit, site->transform(), templates, "Valentine Turret", {240, 150, 190, 255}, look.labWall, {255, 90, 140, 255});

    GameObject* sitesObject = GameObject::Create("ConstructionAnimation", parent);
    auto* sites = sitesObject->AddComponent<ConstructionAnimation>();
    sitesObject->AddComponent<BuildingStageWatch>();
    const float turretSize = 3.6f * look.turretScale;
    AddSite(look, kit, site, {turretSize, 4, turretSize}, {&sites->turret, &sites->turretConstruction, &sites->turretSmoke});
    // The turret's site stands at the turret, not at the holder's origin.
    for (ConstructionAnimation::Object* part : {&sites->turretConstruction, &sites->turretSmoke}) {
        (*part)->transform()->SetPosition(look.turretBase);
    }
    AddSite(look, kit, lab, {8, 5.5f, 6.5f}, {&sites->research, &sites->researchConstruction, &sites->researchSmoke});
    // Test builds film the lab's smoke, frame by frame, for the artists.
    if (TestManager::IsTestBuild(Engine::Application::GetEnvironmentVariable(TestManager::VARIABLE).value_or("").c_str())) {
        sites->researchSmoke->AddComponent<smokeSS>();
    }
    if (shippingBuilding != nullptr) {
        AddSite(look, kit, shippingBuilding, {9, 3.2f, 3.6f}, {&sites->shipping, &sites->shippingConstruction, &sites->shippingSmoke});
        // The stages' hall stands behind the conveyor's end, where the holder is.
        for (ConstructionAnimation::Object* part : {&sites->shippingConstruction, &sites->shippingSmoke}) {
            (*part)->transform()->SetPosition(shippingBuilding->transform()->TransformPoint(look.shippingHall));
        }
    }
    AddSite(look, kit, portal, {6, 5.6f, 2.6f}, {&sites->portal, &sites->portalConstruction, &sites->portalSmoke});
    return sites;
}

}  // namespace Ondara::ColonyScenery
