/*
 * Assembles the rocket pad and the astronaut figures from primitive shapes and attaches the
 * components that drive them. AddRocket puts the moving pieces under one pad object and hands them
 * to RocketAnimation, which works on local positions, so the parents and rest positions chosen
 * here have to agree with its states. Astronaut returns a switched-off figure whose parts take
 * their materials by name from a table covering three suits.
 */
#include <memory>

#include "Engine/Render/PartMaterial.h"
#include "Engine/World/Animator.h"
#include "Engine/World/Collider.h"
#include "Engine/World/ParticleEmitter.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Scene/ColonyScenery.h"
#include "World/Walkers/AnimalRunningAI.h"
#include "World/Walkers/AstronautFigure.h"

namespace Ondara::ColonyScenery {

namespace {

using Engine::Color32;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;

// Spread, spawn radius and the arguments are set here; the emitter is returned so that the caller
// can adjust the rest, such as emitting or startAlpha.
Engine::ParticleEmitter* Puffs(GameObject* object, Color32 color, float rate, float lifetime, Vector3 velocity,
                               float startSize, float endSize, std::uint32_t seed) {
    auto* emitter = object->AddComponent<Engine::ParticleEmitter>();
    emitter->color = color;
    emitter->rate = rate;
    emitter->lifetime = lifetime;
    emitter->velocity = velocity;
    emitter->startSize = startSize;
    emitter->endSize = endSize;
    emitter->spread = 0.6f;
    emitter->spawnRadius = 0.6f;
    emitter->seed = seed;
    return emitter;
}

// A limb hanging from its joint, so turning the part swings it.
std::shared_ptr<Engine::Mesh> Limb(float length, float thickness) {
    Engine::Mesh limb = Engine::Primitives::Cylinder(5);
    // Shifts the mesh down so that its top sits at the origin: y 1 goes to 0 and y -1 to -length,
    // so a limb of length 3.4 hangs from 0 to -3.4.
    for (Vector3& v : limb.vertices) v = Vector3(v.x * thickness, v.y * length / 2 - length / 2, v.z * thickness);
    return std::make_shared<Engine::Mesh>(std::move(limb));
}

// Fifty astronauts on screen is common: their shapes keep few faces.
std::shared_ptr<Engine::Mesh> Few(Engine::Mesh mesh) { return std::make_shared<Engine::Mesh>(std::move(mesh)); }

}  // namespace

RocketAnimation* AddRocket(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    GameObject* pad = GameObject::Create("Rocket Pad", parent);
    pad->transform()->SetPosition(look.rocketPad);
    Transform* base = pad->transform();
    kit.Part("Pad", base, Shape::CYLINDER, look.padColor, {0, 0.1f, 0}, {5.2f, 0.12f, 5.2f});
    kit.Part("Pad Ring", base, Shape::CYLINDER, look.gantry, {0, 0.05f, 0}, {6, 0.06f, 6})
        ->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::SURFACE;

    GameObject* rocket = GameObject::Create("Rocket", base);
    // The same height at which the landing sets the rocket down, so it rests alike before and
    // after a trip.
    rocket->transform()->SetLocalPosition({0, RocketAnimation::PAD_HEIGHT, 0});
    Transform* body = rocket->transform();
    AddTapArea(rocket, "rocket", {0, 3.8f, 0}, {2.6f, 7.8f, 2.6f});
    kit.Part("Body", body, Shape::CYLINDER, look.rocketBody, {0, 3.2f, 0}, {1.9f, 2.6f, 1.9f});
    kit.Part("Stripe", body, Shape::CYLINDER, look.rocketTrim, {0, 4.6f, 0}, {1.95f, 0.25f, 1.95f});
    kit.Part("Nose", body, Shape::CONE, look.rocketTrim, {0, 6.9f, 0}, {1.9f, 2.2f, 1.9f});
    kit.Part("Window", body, Shape::SPHERE, look.rocketWindow, {0.55f, 4, -0.55f}, {0.6f, 0.6f, 0.3f}, {0, 45, 0});
    kit.Part("Door", body, Shape::BOX, look.padColor, {0.95f, 1.6f, 0}, {0.1f, 1.4f, 0.8f});
    for (int fin = 0; fin < 4; ++fin) {
        // Yaws of 45, 135, 225 and 315 degrees. The arm sits on the axis and only turns, which
        // carries its blade, 1.25 out along z, around the hull.
        const float yaw = 45.0f + 90.0f * static_cast<float>(fin);
        GameObject* arm = GameObject::Create("Fin", body);
        arm->transform()->SetLocalEulerAngles({0, yaw, 0});
        kit.Part("Fin Blade", arm->transform(), Shape::BOX, look.rocketTrim, {0, 1.2f, 1.25f}, {0.15f, 2, 1.1f});
    }
    kit.Part("Nozzle", body, Shape::CONE, look.padColor, {0, 0.35f, 0}, {1.2f, 0.7f, 1.2f});

    GameObject* fire = GameObject::Create("Fire", body);
    fire->transform()->SetLocalPosition({0, -0.2f, 0});
    auto* flame = Puffs(fire, look.fire, 30, 0.6f, {0, -4, 0}, 0.9f, 0.2f, 3);
    // Off at rest; RocketAnimation sets this again on every physics step according to its
    // Situation.
    flame->emitting = false;
    flame->startAlpha = 1;

    GameObject* smoke = GameObject::Create("Launch Smoke", base);
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is about 60 degrees, so six puffs close a ring of radius 2.4. Their sizes
        // run 1.6, 1.9, 2.2 and repeat. At y -1.4 they start below the pad and come up to 0.6 when
        // the launch raises their parent to 2.
        const float a = static_cast<float>(i) * 1.047f;
        kit.Part("Puff", smoke->transform(), Shape::SPHERE, look.smoke, {std::cos(a) * 2.4f, -1.4f, std::sin(a) * 2.4f},
                 Vector3::one() * (1.6f + 0.3f * static_cast<float>(i % 3)));
    }
    smoke->SetActive(false);

    GameObject* grey = GameObject::Create("Grey Smoke", base);
    // The rest position that Refill restores; the launch eases it to z -5.
    grey->transform()->SetLocalPosition({0, 0, -2});
    Puffs(grey, {170, 170, 180, 255}, 3, 3, {0, 0.6f, 0}, 0.8f, 2.6f, 5)->startAlpha = 0.45f;

    GameObject* sceneSmoke = kit.Part("Scene Smoke", base, Shape::SPHERE, {230, 230, 236, 200}, {0, 1, 0}, Vector3::one());
    sceneSmoke->SetActive(false);

    // The launch road: the walkway from the door down to the road. Its mount
    // faces away from the rocket, so the launch slides it out and up, away.
    GameObject* mount = GameObject::Create("Launch Road Mount", base);
    // The half turn maps the walkway's local -x to the pad's +x, the door's side.
    // RocketAnimation's ROAD_OUT of (-3.5, 1.4, 0) therefore moves it 3.5 away from the door and
    // 1.4 up, and local zero brings it back.
    mount->transform()->SetLocalEulerAngles({0, 180, 0});
    GameObject* walkway = GameObject::Create("Launch Road", mount->transform());
    Transform* way = walkway->transform();
    kit.Part("Deck", way, Shape::BOX, look.gantry, {-1.9f, 0.5f, -0.3f}, {1.8f, 0.2f, 1.4f}, {0, 0, 18});
    kit.Part("Rail", way, Shape::BOX, Engine::Color32{90, 90, 100, 255}, {-1.9f, 1.1f, -1}, {1.8f, 0.1f, 0.1f}, {0, 0, 18});
    kit.Part("Tower", way, Shape::BOX, look.gantry, {2.4f, 3, -1.6f}, {0.5f, 6, 0.5f});
    kit.Part("Arm", way, Shape::BOX, look.gantry, {1.6f, 5.2f, -1.6f}, {1.6f, 0.25f, 0.3f});

    GameObject* points = GameObject::Create("Rocket Waypoints", base);
    points->SetTag("rocketwaypoints");
    AddPoints("Rocket", points->transform(), look.rocketPoints);

    // A pending landing waits 0.2 s after OnEnable, which leaves time for the references below to
    // be filled in.
    auto* animation = pad->AddComponent<RocketAnimation>();
    animation->rocketObj = rocket;
    animation->roadObj = walkway;
    animation->rocketSmokeParentObj = smoke;
    animation->greySmokeObj = grey;
    animation->fireSmokeObj = fire;
    animation->sceneSmoke = sceneSmoke;
    return animation;
}

GameObject* Astronaut(const ColonyLook& look, MeshKit& kit, const ColonyLook::Suit& suit, Transform* parent) {
    GameObject* astronaut = GameObject::Create(suit.name, parent);
    // Switched off before any component is added and returned that way, so the caller has to
    // activate it.
    astronaut->SetActive(false);
    astronaut->transform()->SetLocalScale(Vector3::one() * look.astronautScale);
    astronaut->AddComponent<AnimalRunningAI>();
    auto* collider = astronaut->AddComponent<Engine::SphereCollider>();
    // Centre height and radius are equal, so the sphere touches the ground at the figure's feet.
    // These and the part sizes below are in figure units, which astronautScale shrinks or enlarges
    // together.
    collider->center = {0, 6, 0};
    collider->radius = 6;
    auto* animator = astronaut->AddComponent<Engine::Animator>();
    animator->AddState({"walk", 0.7f, true});
    animator->AddState({"jump", 0.5f, true});
    // The two transitions mirror each other on one flag, so the figure stays in the jump state
    // exactly as long as isJumping is set.
    animator->AddTransition({"walk", "jump", {{Engine::Animator::Condition::Kind::BOOL, "isJumping", true}}});
    animator->AddTransition({"jump", "walk", {{Engine::Animator::Condition::Kind::BOOL, "isJumping", false}}});

    // Every look this figure can wear, by material name.
    auto looks = std::make_shared<AstronautFigure::Looks>();
    // Four materials for each of three suits, 12 entries when the names differ. The parts below
    // look theirs up with at(), so the suit passed in must bear one of these three names.
    for (const ColonyLook::Suit* s : {&look.astronaut, &look.orange, &look.bullet}) {
        (*looks)[s->name + "_body"] = kit.Named(s->name + "_body", s->body);
        (*looks)[s->name + "_limbs"] = kit.Named(s->name + "_limbs", s->limbs);
        (*looks)[s->name + "_backpack"] = kit.Named(s->name + "_backpack", s->backpack);
        (*looks)[s->name + "_head"] = kit.Named(s->name + "_head", s->head);
    }
    astronaut->AddComponent<AstronautFigure>()->looks = looks;

    GameObject* model = GameObject::Create("model", astronaut->transform());
    Transform* figure = model->transform();
    const auto part = [&](const char* name, std::shared_ptr<const Engine::Mesh> mesh, const std::string& material,
                          Vector3 at, Vector3 scale) {
        GameObject* piece = kit.Part(name, figure, std::move(mesh), looks->at(material), at, scale);
        // Keeps the material's name on the piece next to the material itself, using the same key
        // as the looks table.
        piece->AddComponent<Engine::PartMaterial>()->material = material;
        return piece;
    };
    const auto sphere = Few(Engine::Primitives::Sphere(8, 5));
    const auto box = kit.Shape(Shape::BOX);
    // Sibling order matters to the dressing code: the item holder is the seventh child.
    GameObject* head = part("head", sphere, suit.name + "_head", {0, 9.6f, 0}, {4.2f, 4, 4.2f});
    kit.Part("Visor", head->transform(), Few(Engine::Primitives::Sphere(6, 3)), kit.Colour(look.visor), {0, 0.02f, 0.22f},
             {0.72f, 0.55f, 0.6f});
    part("backpack", box, suit.name + "_backpack", {0, 6.2f, -1.7f}, {2.6f, 3.2f, 1.4f});
    part("body", Few(Engine::Primitives::Capsule(6, 1)), suit.name + "_body", {0, 5.8f, 0}, {3.4f, 2.4f, 2.8f});
    const auto arm = Limb(3.4f, 1.1f);
    const auto leg = Limb(3.6f, 1.3f);
    // Arms and legs keep scale one because Limb already built them to size. Legs of length 3.6
    // hung at height 3.6 end exactly at the ground.
    part("arm1", arm, suit.name + "_limbs", {-2, 7.4f, 0}, Vector3::one());
    part("arm2", arm, suit.name + "_limbs", {2, 7.4f, 0}, Vector3::one());
    part("leg1", leg, suit.name + "_limbs", {-0.9f, 3.6f, 0}, Vector3::one());
    // Must be created between leg1 and leg2: head, backpack, body, two arms and one leg come
    // first, which makes this child index 6. The visor hangs under the head and so does not count.
    GameObject* items = GameObject::Create("items", figure);
    // The item glows, so a player spots it among the walkers.
    GameObject* gem = kit.Part("gem", items->transform(), Shape::ROCK, look.gem, {0, 16, 0}, {3.8f, 4.6f, 3.8f});
    gem->GetComponent<Engine::MeshRenderer>()->material = kit.Glow(look.gem);
    gem->SetTag("santa");
    // Divides out the gem's largest scale: a gemTapRadius of 9.2 becomes 2 here, and the scale of
    // 4.6 brings it back to 9.2 figure units.
    gem->AddComponent<Engine::SphereCollider>()->radius = look.gemTapRadius / 4.6f;
    gem->SetActive(false);
    part("leg2", leg, suit.name + "_limbs", {0.9f, 3.6f, 0}, Vector3::one());
    // Attached to the astronaut, not to the model, so it neither follows the model's own movement
    // nor adds to the model's children.
    GameObject* shadow = kit.Part("Shadow", astronaut->transform(), Few(Engine::Primitives::Cone(8)), kit.Colour(look.shadow),
                                  {0, 0.05f, 0}, {5.5f, 0.02f, 5.5f});
    shadow->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::SURFACE;
    return astronaut;
}

}  // namespace Ondara::ColonyScenery
