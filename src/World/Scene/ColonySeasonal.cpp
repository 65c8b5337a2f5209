/*
 * Builds the Halloween and Christmas sets, the snowman and the UFO from simple shapes.
 * AddSeasonalActors is the way in: it makes the managers, builds the two event sets for the
 * current planet, and hands the results to SeasonalDecorations and HalloweenSpiderManager in lists
 * indexed by planet. Each figure is a tree of empty joint objects with shapes hung on them, and
 * the joints, glows and materials that have to change later are passed to the figure's scripts.
 * The event sets and the snowman are returned inactive, so something else must show them.
 */
#include <cmath>
#include <numbers>

#include "Engine/World/Animator.h"
#include "Engine/World/Collider.h"
#include "Engine/World/ParticleEmitter.h"
#include "World/Scene/ColonyScenery.h"
#include "World/Seasonal/FigurePose.h"
#include "World/Seasonal/HalloweenSpider.h"
#include "World/Seasonal/HalloweenSpiderManager.h"
#include "World/Seasonal/OrbitPath.h"
#include "World/Seasonal/SeasonalDecorations.h"
#include "World/Seasonal/SledMovement.h"
#include "World/Seasonal/UfoAnimation.h"
#include "World/Effects/SceneMotions.h"
#include "World/Seasonal/santaAnim.h"

// The seasonal figures: built hidden per planet, shown by their event.
namespace Ondara::ColonyScenery {

namespace {

using Engine::Animator;
using Engine::Color32;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;
using Condition = Animator::Condition;

constexpr float PI = std::numbers::pi_v<float>;

void Pumpkin(const ColonyLook& look, MeshKit& kit, Transform* at, Vector3 base, float size) {
    kit.Part("Pumpkin", at, Shape::SPHERE, look.pumpkin, base + Vector3(0, size * 0.4f, 0), {size, size * 0.8f, size});
    kit.Part("Stem", at, Shape::CYLINDER, look.pine, base + Vector3(0, size * 0.85f, 0), {0.15f * size, 0.15f * size, 0.15f * size});
    // The face looks towards -z. At 0.47 of the size the eyes and mouth sit close to the body's
    // surface at 0.5, so they show through the skin without floating in front of it.
    for (float side : {-0.2f, 0.2f}) kit.GlowPart("Glow", at, Shape::CONE, look.gold, base + Vector3(side * size, size * 0.5f, -size * 0.47f), Vector3(0.18f, 0.2f, 0.05f) * size);
    kit.GlowPart("Glow", at, Shape::BOX, look.gold, base + Vector3(0, size * 0.28f, -size * 0.47f), Vector3(0.45f, 0.08f, 0.05f) * size);
}

// Builds one spider with its two places, its legs, its tap box and its animation states, and
// returns the script that drives them. The places are children of the site, not of the spider, so
// they stay put while it moves between them.
HalloweenSpider* Spider(const ColonyLook& look, MeshKit& kit, Transform* site) {
    GameObject* walk = GameObject::Create("Walking Position", site);
    walk->transform()->SetLocalPosition({-3.5f, 0, 0});
    GameObject* death = GameObject::Create("Death Position", site);
    death->transform()->SetLocalPosition({3.5f, 0, 0});

    GameObject* spider = GameObject::Create("Halloween Spider", site);
    // The spider starts at the same point as the walking position; change both together.
    spider->transform()->SetLocalPosition({-3.5f, 0, 0});
    // The visible shapes hang on this inner object, so the pose can move the body while the
    // spider's own transform holds its place on the site.
    GameObject* body = GameObject::Create("Body", spider->transform());
    Transform* b = body->transform();
    kit.Part("Abdomen", b, Shape::SPHERE, look.spiderBody, {0, 0.9f, -0.5f}, {1.5f, 1.2f, 1.7f});
    kit.Part("Stripe", b, Shape::SPHERE, look.pumpkin, {0, 1.35f, -0.6f}, {0.6f, 0.4f, 1.1f});
    kit.Part("Head", b, Shape::SPHERE, look.spiderBody, {0, 0.8f, 0.6f}, {0.9f, 0.75f, 0.9f});
    for (float side : {-0.2f, 0.2f}) kit.GlowPart("Glow", b, Shape::SPHERE, look.spiderEyes, {side, 0.95f, 1.0f}, Vector3::one() * 0.2f);
    auto* pose = spider->AddComponent<FigurePose>();
    pose->body = b;
    for (int i = 0; i < 8; ++i) {
        // Legs 0 to 3 are on the -x side and 4 to 7 on the +x side. The remainder by 4 places each
        // row from front to back at z 0.45, 0.1, -0.25 and -0.6, so both sides match.
        const float side = i < 4 ? -1.f : 1.f;
        // An empty joint at the hip: turning it swings thigh and shin together about the body
        // instead of about their own centres.
        GameObject* hip = GameObject::Create("Leg", b);
        hip->transform()->SetLocalPosition({side * 0.4f, 0.85f, 0.45f - static_cast<float>(i % 4) * 0.35f});
        // The side's sign flips both the offset and the tilt, so one set of numbers serves for
        // left and right.
        kit.Part("Thigh", hip->transform(), Shape::BOX, look.spiderBody, {side * 0.55f, 0.25f, 0}, {1.1f, 0.12f, 0.12f}, {0, 0, side * 30});
        kit.Part("Shin", hip->transform(), Shape::BOX, look.spiderBody, {side * 1.15f, -0.35f, 0}, {0.12f, 1.1f, 0.12f}, {0, 0, side * 15});
        pose->legs.emplace_back(hip->transform());
    }
    // The box hangs on the body, so it goes along with any movement of the pose. It is 3.6 wide to
    // take in the legs, which makes a small moving figure easier to hit.
    GameObject* tap = GameObject::Create("Tap Area", b);
    tap->SetTag("halloween_spider");
    auto* box = tap->AddComponent<Engine::BoxCollider>();
    box->center = {0, 0.9f, 0};
    box->size = {3.6f, 2.4f, 3};

    auto* animator = spider->AddComponent<Animator>();
    // Walk and Suffer repeat, while Death and Revive run once for 0.8 seconds.
    animator->AddState({"Walk", 1, true});
    animator->AddState({"Death", 0.8f, false});
    animator->AddState({"Suffer", 1, true});
    animator->AddState({"Revive", 0.8f, false});
    animator->AddTransition({"", "Death", {{Condition::Kind::TRIGGER, "Death"}}});
    animator->AddTransition({"Death", "Suffer", {{Condition::Kind::TRIGGER, "Suffer"}}});
    animator->AddTransition({"Revive", "Walk", {{Condition::Kind::TRIGGER, "Walk"}}, true});
    // The events come at 0.8, the full length of their states, so they mark the end of the falling
    // and rising. If a state's length changes, its event time must change with it.
    animator->AddEvent({"Death", 0.8f, "Death"});
    animator->AddEvent({"Revive", 0.8f, "Revive"});
    auto* script = spider->AddComponent<HalloweenSpider>();
    script->_animator = animator;
    script->walkingPosition = walk->transform();
    script->deathPosition = death->transform();
    return script;
}

// Builds the site for one planet and appends exactly one spider to the given list. The caller
// relies on that single entry to keep the list in step with the planet numbers.
GameObject* Halloween(const ColonyLook& look, MeshKit& kit, Transform* parent, int planet, std::vector<Engine::Ref<HalloweenSpider>>& spiders) {
    GameObject* site = GameObject::Create("Halloween " + std::to_string(planet), parent);
    site->transform()->SetPosition(look.halloweenSite);
    Transform* at = site->transform();
    Pumpkin(look, kit, at, {-5.5f, 0, 1.5f}, 1.5f);
    Pumpkin(look, kit, at, {5.6f, 0, 1.8f}, 1.2f);
    Pumpkin(look, kit, at, {4.6f, 0, 2.9f}, 0.8f);
    // A web of glowing threads between two dead trees.
    for (float x : {-6.5f, 6.5f}) {
        // The sign of x mirrors the lean of the trunk and the slope of the branch, so the two
        // trees frame the site symmetrically.
        kit.Part("Trunk", at, Shape::BOX, {60, 40, 50, 255}, {x, 1.6f, 3}, {0.35f, 3.2f, 0.35f}, {0, 0, x < 0 ? 6.f : -6.f});
        kit.Part("Branch", at, Shape::BOX, {60, 40, 50, 255}, {x * 0.9f, 3, 3}, {1.4f, 0.2f, 0.2f}, {0, 0, x < 0 ? -30.f : 30.f});
    }
    for (int i = 0; i < 5; ++i) {
        // The threads sit 3.25 apart from x -6.5 to 6.5 and are 3.3 long, so neighbours meet.
        // Their heights run 2.2, 2.5, 2.8, 2.5 and 2.2, and the alternating tilt makes the line
        // zigzag.
        kit.GlowPart("Glow", at, Shape::BOX, {220, 220, 240, 255}, {-6.5f + static_cast<float>(i) * 3.25f, 2.8f - std::abs(static_cast<float>(i) - 2) * 0.3f, 3},
             {3.3f, 0.05f, 0.05f}, {0, 0, static_cast<float>(i % 2 == 0 ? 6 : -6)});
    }
    spiders.emplace_back(Spider(look, kit, at));
    // Hiding the site hides the spider too, as it is a child of it.
    site->SetActive(false);
    return site;
}

// Takes a finished material where the kit's other form takes a colour. Santa needs this: his limbs
// share one material, and the same material objects are handed to his script afterwards.
GameObject* Part(MeshKit& kit, const char* name, Transform* at, Shape shape, const std::shared_ptr<Engine::Material>& material, Vector3 position,
                 Vector3 scale) {
    GameObject* part = kit.Part(name, at, kit.Shape(shape), material, position, scale);
    return part;
}

// Builds the tree with its presents, Santa and the sleigh on one site. Santa's script needs pieces
// of the sleigh, so its fields are filled at the end, once everything exists.
GameObject* Christmas(const ColonyLook& look, MeshKit& kit, Transform* parent, Transform* templates, int planet) {
    GameObject* site = GameObject::Create("Christmas " + std::to_string(planet), parent);
    site->transform()->SetPosition(look.christmasSite);
    Transform* at = site->transform();
    // The tree.
    kit.Part("Trunk", at, Shape::CYLINDER, look.bronze, {0, 0.5f, 2}, {0.6f, 0.5f, 0.6f});
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        // Each tier is higher, narrower and flatter than the last: the centres are at 1.6, 2.8 and
        // 4, and the widths 3.4, 2.5 and 1.6.
        kit.Part("Pine", at, Shape::CONE, look.pine, {0, 1.6f + k * 1.2f, 2}, {3.4f - k * 0.9f, 2 - k * 0.3f, 3.4f - k * 0.9f});
    }
    kit.GlowPart("Glow", at, Shape::SPHERE, look.gold, {0, 5.3f, 2}, Vector3::one() * 0.6f);
    const Color32 baubles[] = {look.santaRed, look.gold, look.laser, look.portalGlow};
    for (int i = 0; i < 8; ++i) {
        // A turn of 2.4 radians, about 137 degrees, keeps the baubles from lining up above each
        // other. Height, radius and colour repeat after four, so baubles 0 and 4 share a height
        // and a colour but hang on nearly opposite sides.
        const float angle = static_cast<float>(i) * 2.4f;
        const float y = 1.3f + static_cast<float>(i % 4) * 0.8f;
        // The radius shrinks from 1.5 to 0.6 as the height grows, following the tree's taper.
        const float r = 1.5f - static_cast<float>(i % 4) * 0.3f;
        kit.GlowPart("Glow", at, Shape::SPHERE, baubles[i % 4], {std::cos(angle) * r, y, 2 + std::sin(angle) * r}, Vector3::one() * 0.3f);
    }
    for (int i = 0; i < 3; ++i) {
        const float x = -1.3f + static_cast<float>(i) * 1.2f;
        kit.Part("Present", at, Shape::BOX, baubles[i], {x, 0.35f, 0.4f}, {0.8f, 0.7f, 0.8f}, {0, static_cast<float>(i) * 25, 0});
        // The ribbon is 0.02 larger than the box in width and height and has the same turn, so it
        // stands out by 0.01 on each face instead of sharing its surface.
        kit.Part("Ribbon", at, Shape::BOX, look.labWall, {x, 0.36f, 0.4f}, {0.82f, 0.72f, 0.15f}, {0, static_cast<float>(i) * 25, 0});
    }

    // Santa beside the tree, with his sack and his gift hands.
    GameObject* gem = GameObject::Create("Gift Gem", templates);
    kit.GlowPart("Glow", gem->transform(), Shape::ROCK, look.gem, Vector3::zero(), {0.6f, 0.75f, 0.6f});
    GameObject* santa = GameObject::Create("Santa", at);
    santa->transform()->SetLocalPosition({3.4f, 0, 1});
    santa->transform()->SetLocalEulerAngles({0, 160, 0});  // facing the camera
    // Everything below hangs on Santa, so his offsets and sizes are in his own units and appear
    // 1.4 times as large on the site.
    santa->transform()->SetLocalScale(Vector3::one() * 1.4f);
    Transform* s = santa->transform();
    // These four are kept in variables because the script gets them again below. Parts and script
    // must hold the same material objects, or the script could not recognise or change what the
    // figure wears. The last one is on no part here and goes to the script alone.
    auto body = kit.Named("santa_body", look.santaRed);
    auto limbs = kit.Named("santa_limbs", {170, 30, 40, 255});
    auto sack = kit.Named("santa_sack", look.bronze);
    auto plain = kit.Named("santa_gift", look.labWall);
    // Holds the body without the sack, hands and gift, so the script can treat the figure apart
    // from the things around it.
    GameObject* figure = GameObject::Create("Figure", s);
    Transform* f = figure->transform();
    Part(kit, "leg1", f, Shape::CAPSULE, limbs, {-0.3f, 0.5f, 0}, {0.45f, 1, 0.45f});
    Part(kit, "leg2", f, Shape::CAPSULE, limbs, {0.3f, 0.5f, 0}, {0.45f, 1, 0.45f});
    Part(kit, "body", f, Shape::CAPSULE, body, {0, 1.6f, 0}, {1.5f, 1.6f, 1.3f});
    Part(kit, "arm1", f, Shape::CAPSULE, limbs, {-0.85f, 1.7f, 0}, {0.35f, 0.9f, 0.35f});
    Part(kit, "arm2", f, Shape::CAPSULE, limbs, {0.85f, 1.7f, 0}, {0.35f, 0.9f, 0.35f});
    Part(kit, "backpack", f, Shape::SPHERE, sack, {0, 1.8f, -0.9f}, {1.3f, 1.5f, 1});
    kit.Part("Belt", f, Shape::CYLINDER, look.turretBarrel, {0, 1.35f, 0}, {1.55f, 0.12f, 1.35f});
    kit.Part("Head", f, Shape::SPHERE, {255, 214, 190, 255}, {0, 2.8f, 0.1f}, Vector3::one() * 0.95f);
    kit.Part("Beard", f, Shape::SPHERE, look.labWall, {0, 2.5f, 0.45f}, {0.85f, 0.7f, 0.45f});
    for (float side : {-0.18f, 0.18f}) kit.Part("Eye", f, Shape::SPHERE, look.turretBarrel, {side, 2.95f, 0.55f}, Vector3::one() * 0.12f);
    kit.Part("Brim", f, Shape::CYLINDER, look.labWall, {0, 3.2f, -0.05f}, {0.95f, 0.1f, 0.95f});
    kit.Part("Hat", f, Shape::CONE, look.santaRed, {0, 3.55f, -0.2f}, {0.75f, 0.7f, 0.75f}, {-25, 0, 0});
    kit.Part("Pompom", f, Shape::SPHERE, look.labWall, {0, 3.85f, -0.45f}, Vector3::one() * 0.25f);
    // Lies on the ground beside him, separate from the pack on his back, and is the one object
    // listed for the script to disable.
    GameObject* sackBag = kit.Part("Gift Sack", s, Shape::SPHERE, look.bronze, {-1.2f, 0.6f, -0.6f}, {1.1f, 1.2f, 1.1f});
    GameObject* hands = GameObject::Create("Hands", s);
    hands->transform()->SetLocalPosition({0, 2.2f, 0.7f});
    // The hands' children are laid out in units a hundred times smaller. A hand at (40, -200) is
    // therefore 0.4 to the side and 2 below this holder, which puts it at a height of 0.2.
    hands->transform()->SetLocalScale(Vector3::one() * 0.01f);
    auto* gift = santa->AddComponent<santaAnim>();
    for (float side : {-1.f, 1.f}) {
        GameObject* hand = GameObject::Create(side < 0 ? "Hand 1" : "Hand 2", hands->transform());
        hand->transform()->SetLocalPosition({side * 40, -200, 0});
        // The negative x scale mirrors the first hand into the opposite one. The glove's 12 times
        // 3 times 0.01 makes it 0.36 wide in Santa's units.
        hand->transform()->SetLocalScale({side * 3, 3, 3});
        kit.Part("Glove", hand->transform(), Shape::SPHERE, look.labWall, Vector3::zero(), Vector3::one() * 12);
        gift->handList.emplace_back(hand);
    }
    // The holder stays active and keeps the gift's place; just the glow inside it is hidden. The
    // script receives both, and the sleigh's gift below is built the same way.
    GameObject* santaGem = GameObject::Create("Santa Gift", s);
    santaGem->transform()->SetLocalPosition({0, 2.3f, 1.1f});
    GameObject* santaGlow = kit.GlowPart("Glow", santaGem->transform(), Shape::SPHERE, look.lampGlow, Vector3::zero(), Vector3::one() * 1.4f);
    santaGlow->SetActive(false);

    // The sleigh flies round above the colony.
    GameObject* sleigh = GameObject::Create("Sleigh", at);
    Transform* sl = sleigh->transform();
    // The orbit works on the sleigh's root, so the car and the reindeer circle as one group, one
    // turn in 24 seconds.
    auto* orbit = sleigh->AddComponent<OrbitPath>();
    orbit->center = look.sleighFlight;
    orbit->radius = look.sleighRadius;
    orbit->secondsPerTurn = 24;
    sl->SetLocalScale(Vector3::one() * 1.3f);
    GameObject* car = GameObject::Create("Car", sl);
    kit.Part("Seat", car->transform(), Shape::BOX, look.santaRed, {0, 0.8f, 0}, {1.6f, 0.9f, 2.4f});
    kit.Part("Back", car->transform(), Shape::BOX, look.santaRed, {0, 1.3f, -1}, {1.6f, 1.2f, 0.4f});
    for (float side : {-0.7f, 0.7f}) kit.Part("Runner", car->transform(), Shape::BOX, look.gold, {side, 0.2f, 0.1f}, {0.15f, 0.15f, 3});
    GameObject* carGem = GameObject::Create("Sleigh Gift", car->transform());
    carGem->transform()->SetLocalPosition({0, 1.6f, 0});
    GameObject* carGlow = kit.GlowPart("Glow", carGem->transform(), Shape::SPHERE, look.lampGlow, Vector3::zero(), Vector3::one() * 1.2f);
    carGlow->SetActive(false);
    auto* sled = sleigh->AddComponent<SledMovement>();
    sled->lastPos = orbit->center;
    for (int i = 0; i < 2; ++i) {
        GameObject* deer = GameObject::Create("Reindeer", sl);
        // The pair stands side by side at x -0.7 and 0.7, ahead of the car on +z, which makes +z
        // the sleigh's front.
        deer->transform()->SetLocalPosition({static_cast<float>(i) * 1.4f - 0.7f, 0.3f, 3.4f});
        Transform* d = deer->transform();
        kit.Part("Body", d, Shape::CAPSULE, look.deer, {0, 1, 0}, {0.7f, 0.7f, 1.5f}, {90, 0, 0});
        kit.Part("Head", d, Shape::SPHERE, look.deer, {0, 1.6f, 0.8f}, Vector3::one() * 0.5f);
        // The first reindeer gets the red nose and the second a dark one.
        kit.GlowPart("Glow", d, Shape::SPHERE, i == 0 ? look.santaRed : Color32{40, 30, 30, 255}, {0, 1.55f, 1.08f}, Vector3::one() * 0.18f);
        for (float side : {-0.2f, 0.2f}) kit.Part("Antler", d, Shape::BOX, look.bronze, {side, 2.05f, 0.7f}, {0.08f, 0.6f, 0.08f}, {0, 0, side * 120});
        auto* pose = deer->AddComponent<FigurePose>();
        pose->swingDegrees = 35;
        for (int leg = 0; leg < 4; ++leg) {
            GameObject* hip = GameObject::Create("Leg", d);
            // Even legs are on the left and odd ones on the right, the first two in front and the
            // others behind: leg 0 is front left and leg 3 back right.
            hip->transform()->SetLocalPosition({leg % 2 == 0 ? -0.2f : 0.2f, 0.8f, leg < 2 ? 0.5f : -0.5f});
            // The shin is centred half its length below the hip, so it swings from its top end.
            // The hip is at 0.8 and the leg 0.8 long, which puts the foot at the reindeer's zero
            // height.
            kit.Part("Shin", hip->transform(), Shape::BOX, look.deer, {0, -0.4f, 0}, {0.14f, 0.8f, 0.14f});
            pose->legs.emplace_back(hip->transform());
        }
        deer->AddComponent<Animator>()->AddState({"Run", 1, true});
        sled->deerList.emplace_back(deer);
    }

    // The script's references are set here in one go. Each glow goes with its own holder: the
    // first pair is Santa's gift, the second the sleigh's.
    gift->prefGem = gem;
    gift->santaGlow = santaGlow;
    gift->santaParent = santaGem;
    gift->carGlow = carGlow;
    gift->carParent = carGem;
    gift->disableObjs.emplace_back(sackBag);
    gift->defaultMat = plain;
    gift->legarmMat = limbs;
    gift->packpackMat = sack;
    gift->bodyMat = body;
    gift->astroParent = figure;
    gift->perm = true;  // the gift plays when the event shows Santa
    site->SetActive(false);
    return site;
}

// Builds the snowman in all its states at once: the heap before the first stage, the four stages
// and the message at the end. They are separate children, so a state can be shown or hidden
// without building anything.
GameObject* Snowman(const ColonyLook& look, MeshKit& kit, Transform* templates) {
    GameObject* snowman = GameObject::Create("Snowman", templates);
    snowman->transform()->SetLocalPosition(look.snowmanSite);
    Transform* at = snowman->transform();
    // Base, Body, Head and Hat are added in building order. None of these holders is moved; their
    // parts carry their full heights instead, so hiding one stage leaves the others in place.
    GameObject* levels = GameObject::Create("Levels", at);
    Transform* l = levels->transform();
    const Color32 coal = look.turretBarrel;
    GameObject* base = GameObject::Create("Base", l);
    kit.Part("Ball", base->transform(), Shape::SPHERE, look.snow, {0, 1.1f, 0}, {2.5f, 2.3f, 2.5f});
    GameObject* body = GameObject::Create("Body", l);
    kit.Part("Ball", body->transform(), Shape::SPHERE, look.snow, {0, 2.75f, 0}, {1.85f, 1.75f, 1.85f});
    for (float side : {-1.f, 1.f}) {
        kit.Part("Arm", body->transform(), Shape::BOX, look.bronze, {side * 1.35f, 3.05f, 0}, {1.3f, 0.12f, 0.12f}, {0, 0, side * 28});
    }
    // The front is -z here, as the eyes, the nose and the scarf's tail show too.
    for (float y : {2.45f, 2.85f, 3.2f}) kit.Part("Button", body->transform(), Shape::SPHERE, coal, {0, y, -0.86f}, Vector3::one() * 0.2f);
    GameObject* head = GameObject::Create("Head", l);
    kit.Part("Ball", head->transform(), Shape::SPHERE, look.snow, {0, 4.05f, 0}, Vector3::one() * 1.3f);
    for (float side : {-0.22f, 0.22f}) kit.Part("Eye", head->transform(), Shape::SPHERE, coal, {side, 4.2f, -0.58f}, Vector3::one() * 0.17f);
    // The turn of -90 about x lays the cone down so that its tip points out of the face.
    kit.Part("Carrot", head->transform(), Shape::CONE, look.pumpkin, {0, 4.0f, -0.85f}, {0.2f, 0.55f, 0.2f}, {-90, 0, 0});
    GameObject* hat = GameObject::Create("Hat", l);
    // The scarf belongs to the hat's stage, so it appears together with the hat although it sits
    // at the neck.
    kit.Part("Scarf", hat->transform(), Shape::CYLINDER, look.santaRed, {0, 3.5f, 0}, {1.45f, 0.22f, 1.45f});
    kit.Part("Tail", hat->transform(), Shape::BOX, look.santaRed, {0.4f, 3.1f, -0.62f}, {0.3f, 0.7f, 0.1f}, {0, 0, -10});
    kit.Part("Brim", hat->transform(), Shape::CYLINDER, coal, {0, 4.62f, 0}, {1.25f, 0.08f, 1.25f});
    kit.Part("Top", hat->transform(), Shape::CYLINDER, coal, {0, 5.05f, 0}, {0.8f, 0.45f, 0.8f});
    kit.GlowPart("Glow", hat->transform(), Shape::CYLINDER, look.gold, {0, 4.78f, 0}, {0.82f, 0.08f, 0.82f});

    GameObject* sparkle = GameObject::Create("Level Up", at);
    sparkle->transform()->SetLocalPosition({0, 2.5f, 0});
    auto* particles = sparkle->AddComponent<Engine::ParticleEmitter>();
    // Starts quiet while its object stays active, so a level-up has to start the particles itself.
    particles->emitting = false;
    particles->color = look.snow;
    particles->lifetime = 1.2f;
    particles->startSize = 0.5f;
    particles->endSize = 0.1f;
    particles->velocity = {0, 3, 0};
    particles->spread = 3;
    particles->spawnRadius = 1.4f;

    // The finished snowman's cheer: a gold star over its hat.
    GameObject* message = GameObject::Create("Completed Message", at);
    kit.GlowPart("Glow", message->transform(), Shape::ROCK, look.gold, {0, 6.4f, 0}, {1.1f, 1.1f, 0.5f});
    for (int i = 0; i < 6; ++i) {
        // Six steps of 60 degrees close a ring of lights with radius 1.3 around the star.
        const float angle = static_cast<float>(i) * PI / 3;
        kit.GlowPart("Glow", message->transform(), Shape::SPHERE, look.lampGlow, {std::cos(angle) * 1.3f, 6.4f + std::sin(angle) * 1.3f, 0},
                     Vector3::one() * 0.28f);
    }
    message->SetActive(false);
    // The box is on the snowman itself, not on a stage, so it can be tapped from the first heap to
    // the finished figure.
    AddTapArea(snowman, "snowman", {0, 2.4f, 0}, {3.2f, 5, 3.2f});

    // Before the first stage: a heap of snow with the parts laid out.
    GameObject* before = GameObject::Create("Before", at);
    kit.Part("Heap", before->transform(), Shape::SPHERE, look.snow, {0, 0.3f, 0}, {3, 0.9f, 2.6f});
    kit.Part("Snowball", before->transform(), Shape::SPHERE, look.snow, {-1.2f, 0.45f, -1}, Vector3::one() * 0.8f);
    kit.Part("Carrot", before->transform(), Shape::CONE, look.pumpkin, {0.9f, 0.75f, -0.6f}, {0.2f, 0.55f, 0.2f}, {0, 0, 70});
    kit.Part("Hat", before->transform(), Shape::CYLINDER, coal, {0.3f, 0.85f, 0.3f}, {0.8f, 0.4f, 0.8f}, {12, 0, 0});
    snowman->SetActive(false);
    return snowman;
}

// Splits the UFO into layers: the root carries the main script, and the saucer below it has its
// own flying motion. The flash and the gem shower hang on the root, so the saucer's motion doesn't
// move them.
void Ufo(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* ufo = GameObject::Create("UFO", parent);
    ufo->transform()->SetPosition(look.ufo);
    ufo->transform()->SetLocalScale(Engine::Vector3::one() * 0.6f);
    auto* spin = ufo->AddComponent<UfoAnimation>();
    GameObject* saucer = GameObject::Create("Saucer", ufo->transform());
    saucer->AddComponent<shipFlyAnim>();
    GameObject* dish = GameObject::Create("Dish", saucer->transform());
    // The lights are laid out in a circle in x and y; this turn lays that circle flat under the
    // hull. Inside the dish, z is therefore the axis to spin it about.
    dish->transform()->SetLocalEulerAngles({90, 0, 0});
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 36 degrees with two colours in turn. The count is even, so the colours
        // still alternate where the ring closes.
        const float angle = static_cast<float>(i) * PI / 5;
        kit.GlowPart("Glow", dish->transform(), Shape::SPHERE, i % 2 == 0 ? look.laser : look.gold, {std::cos(angle) * 3, std::sin(angle) * 3, 0},
             Vector3::one() * 0.5f);
    }
    kit.Part("Hull", saucer->transform(), Shape::SPHERE, look.ufoHull, Vector3::zero(), {7, 1.4f, 7});
    kit.Part("Rim", saucer->transform(), Shape::CYLINDER, look.metal, {0, -0.1f, 0}, {6.4f, 0.2f, 6.4f});
    kit.Part("Cockpit", saucer->transform(), Shape::SPHERE, look.glass, {0, 0.7f, 0}, {2.6f, 1.8f, 2.6f});
    kit.GlowPart("Glow", saucer->transform(), Shape::CYLINDER, look.lampGlow, {0, -0.75f, 0}, {2, 0.1f, 2});
    GameObject* flash = kit.GlowPart("Glow", ufo->transform(), Shape::CYLINDER, look.portalGlow, {0, -1.2f, 0}, {4, 0.05f, 4});
    // The flash and the shower are inactive from the start; the script below gets both and has to
    // activate them.
    flash->SetActive(false);
    GameObject* shower = GameObject::Create("Gem Shower", ufo->transform());
    auto* gems = shower->AddComponent<Engine::ParticleEmitter>();
    gems->color = look.gem;
    gems->rate = 20;
    gems->lifetime = 1.5f;
    gems->startSize = 0.5f;
    // At 6 units a second over a life of 1.5 seconds a gem falls about 9 units, so these two
    // values together set how far the shower reaches.
    gems->velocity = {0, -6, 0};
    gems->spread = 1.5f;
    shower->SetActive(false);
    spin->flashyBG = flash;
    spin->gemShowerParticle = shower;
    spin->rotationSpeed = 60;
}

}  // namespace

// Makes the managers first, fills their lists planet by planet, and then adds the snowman and the
// UFO, which are built once whatever the planet.
void AddSeasonalActors(const ColonyLook& look, MeshKit& kit, Transform* parent, Transform* templates, int planetCount,
                       int currentPlanet) {
    GameObject* root = GameObject::Create("Seasonal", parent);
    // Must exist before the loop, because the loop and Halloween add directly to its list.
    auto* spiders = GameObject::Create("HalloweenSpiderManager", root->transform())->AddComponent<HalloweenSpiderManager>();
    auto* seasons = root->AddComponent<SeasonalDecorations>();
    SeasonalDecorations::EventObjects halloween{"Halloween", {}};
    SeasonalDecorations::EventObjects christmas{"Christmas", {}};
    // A planet change builds the scene again, so only the current planet's
    // set is made; the others' places stay empty.
    for (int planet = 0; planet < planetCount; ++planet) {
        // The empty entries keep each list's index equal to the planet number. With four planets
        // and planet 2 current, places 0, 1 and 3 are empty and place 2 holds the set. Readers
        // must check an entry before using it. A current planet outside the range leaves all
        // places empty.
        if (planet != currentPlanet) {
            halloween.eventMapObjects.emplace_back();
            christmas.eventMapObjects.emplace_back();
            spiders->halloweenSpiders.emplace_back();
            continue;
        }
        halloween.eventMapObjects.emplace_back(Halloween(look, kit, root->transform(), planet, spiders->halloweenSpiders));
        christmas.eventMapObjects.emplace_back(Christmas(look, kit, root->transform(), templates, planet));
    }
    // Handed over after the loop, when both lists have one entry for each planet.
    seasons->events = {halloween, christmas};
    seasons->snowmanTemplate = Snowman(look, kit, templates);
    Ufo(look, kit, root->transform());
}

}  // namespace Ondara::ColonyScenery
