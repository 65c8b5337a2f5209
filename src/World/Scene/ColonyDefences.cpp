/*
 * Builds the colony's turret and its meteors out of primitive shapes, particle emitters and game
 * scripts, with places, sizes and colours read from ColonyLook. AddTurret and AddMeteors put the
 * standing objects under parent and the prototypes (bolt, explosion, price, meteor) under
 * templates, then hand those prototypes to the scripts as references. A prototype has to exist
 * before the script that refers to it is filled in, and this sets the order of the steps. Both
 * return the wired component to the caller.
 */
#include <memory>

#include "Engine/UI/RectTransform.h"
#include "Engine/World/Collider.h"
#include "Engine/World/ParticleEmitter.h"
#include "World/Effects/RewardInScp.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/Meteors/MeteorExplosion.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Meteors/MeteorScript.h"
#include "World/Scene/ColonyScenery.h"
#include "World/Turret/BulletScp.h"
#include "World/Turret/TurretAI.h"

namespace Ondara::ColonyScenery {

namespace {

using Engine::Color32;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;

// World-space simulation leaves particles where they were born, so a moving object draws a tail
// behind it instead of carrying the cloud along. The other sizes derive from startSize: the
// meteor's 1.5 * 0.9 = 1.35 shrinks to about 0.2, and particles spawn within 0.27 of the centre.
Engine::ParticleEmitter* Trail(GameObject* object, Color32 color, float rate, float lifetime, float startSize,
                               std::uint32_t seed) {
    auto* trail = object->AddComponent<Engine::ParticleEmitter>();
    trail->SetSimulationSpace(Engine::ParticleEmitter::SimulationSpace::WORLD);
    trail->color = color;
    trail->rate = rate;
    trail->lifetime = lifetime;
    trail->startSize = startSize;
    trail->endSize = startSize * 0.15f;
    trail->startAlpha = 0.9f;
    trail->velocity = Vector3::zero();
    trail->spread = 0.25f;
    trail->spawnRadius = startSize * 0.2f;
    trail->seed = seed;
    return trail;
}

// The suffix gives the glowing material its own name, so setting unlit here is not aimed at a lit
// material named after the same part.
GameObject* Unlit(MeshKit& kit, const std::string& name, Transform* parent, Shape shape, Color32 color, Vector3 at,
                  Vector3 scale) {
    auto material = kit.Named(name + "_unlit", color);
    material->unlit = true;
    return kit.Part(name, parent, kit.Shape(shape), material, at, scale);
}

}  // namespace

// The emitter is added with emitting off, so it gives no steady stream and waits to be triggered.
// Upward drift is 0.3 of the speed: speed 6 gives a velocity of 1.8 up against a spread of 6.
Engine::ParticleEmitter* Burst(GameObject* object, Color32 color, float lifetime, float speed, float startSize,
                               float endSize, std::uint32_t seed) {
    auto* burst = object->AddComponent<Engine::ParticleEmitter>();
    burst->emitting = false;
    burst->color = color;
    burst->lifetime = lifetime;
    burst->startSize = startSize;
    burst->endSize = endSize;
    burst->startAlpha = 1;
    burst->velocity = {0, speed * 0.3f, 0};
    burst->spread = speed;
    burst->spawnRadius = 0.3f;
    burst->seed = seed;
    return burst;
}

TurretAI* AddTurret(const ColonyLook& look, MeshKit& kit, Transform* parent, Transform* templates) {
    GameObject* turret = GameObject::Create("Meteor Turret", parent);
    Transform* base = turret->transform();
    base->SetPosition(look.turretBase);
    // All the offsets below are written before scaling. With a scale of 1.3 the head's height of
    // 2.3 becomes 2.99 above the base.
    base->SetLocalScale(Engine::Vector3::one() * look.turretScale);
    kit.Part("Footing", base, Shape::CYLINDER, look.padColor, {0, 0.15f, 0}, {3.2f, 0.3f, 3.2f});
    // The ring is 0.6 wider than the footing, so a rim of 0.3 shows all round. It lies on the
    // ground and therefore goes into the surface queue.
    kit.Part("Footing Ring", base, Shape::CYLINDER, look.gantry, {0, 0.05f, 0}, {3.8f, 0.06f, 3.8f})
        ->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::SURFACE;
    kit.Part("Tower", base, Shape::CYLINDER, look.turretBody, {0, 1.1f, 0}, {1.5f, 0.9f, 1.5f});
    kit.Part("Collar", base, Shape::CYLINDER, look.gantry, {0, 1.95f, 0}, {1.8f, 0.15f, 1.8f});

    AddTapArea(turret, "turretMachine", {0, 1.5f, 0}, {3.4f, 3.2f, 3.4f});
    // Whatever has to turn with the aim hangs from the head: dome, visor, barrels and muzzle. The
    // tower, the tap area and the alert belong to the base and keep still.
    GameObject* head = GameObject::Create("Head", base);
    head->SetTag("turret");
    head->transform()->SetLocalPosition({0, look.turretHeadHeight, 0});
    Transform* turning = head->transform();
    kit.Part("Dome", turning, Shape::SPHERE, look.turretHead, {0, 0.1f, 0}, {1.9f, 1.4f, 1.9f});
    kit.Part("Visor", turning, Shape::BOX, look.visor, {0, 0.25f, 0.75f}, {0.9f, 0.3f, 0.4f});
    for (const float side : {-0.38f, 0.38f}) {
        // Cylinders stand along y, so 90 degrees about x lays them along z, the way the head
        // faces. Unlit takes no rotation, so the tips are turned after they are made.
        kit.Part("Barrel", turning, Shape::CYLINDER, look.turretBarrel, {side, 0, 1.45f}, {0.28f, 0.8f, 0.28f}, {90, 0, 0});
        Unlit(kit, "Barrel Tip", turning, Shape::CYLINDER, look.laser, {side, 0, 2.25f}, {0.3f, 0.06f, 0.3f})
            ->transform()
            ->SetLocalEulerAngles({90, 0, 0});
    }
    // The muzzle sits midway between the barrels and 0.15 beyond the centres of their tips, so it
    // follows the head's turning.
    GameObject* muzzle = GameObject::Create("Muzzle", turning);
    muzzle->transform()->SetLocalPosition({0, 0, 2.4f});

    GameObject* alert = GameObject::Create("Turret Alert", base);
    alert->transform()->SetLocalPosition({0, 5.2f, 0});
    Unlit(kit, "Mark", alert->transform(), Shape::BOX, look.turretAlert, {0, 0.55f, 0}, {0.42f, 1.2f, 0.42f});
    Unlit(kit, "Dot", alert->transform(), Shape::SPHERE, look.turretAlert, {0, -0.45f, 0}, Vector3::one() * 0.5f);
    alert->SetActive(false);

    GameObject* bullet = GameObject::Create("Laser Bolt", templates);
    Unlit(kit, "Bolt", bullet->transform(), Shape::CAPSULE, look.laser, Vector3::zero(), {0.28f, 0.28f, 0.9f})
        ->transform()
        ->SetLocalEulerAngles({90, 0, 0});
    Trail(bullet, look.laser, 60, 0.25f, 0.45f, 11);
    bullet->AddComponent<BulletScp>();

    auto* ai = head->AddComponent<TurretAI>();
    // The AI sits on the head but gets the unturning base as its centre.
    ai->bulletPref = bullet;
    ai->point1 = muzzle->transform();
    ai->turretCenterObj = base;
    ai->turretAlertIcon = alert;
    // The script's stored rotation and the head's real one start from the same pose; change them
    // together or the two disagree at the start.
    ai->rot = TurretAI::RestPose();
    turning->SetLocalRotation(TurretAI::RestPose());
    return ai;
}

MeteorManager* AddMeteors(const ColonyLook& look, MeshKit& kit, Transform* parent, Transform* templates,
                          Engine::RectTransform* priceCanvas) {
    GameObject* sky = GameObject::Create("Meteors", parent);
    sky->transform()->SetPosition(look.meteorSky);
    GameObject* effects = GameObject::Create("Meteor Effects", parent);

    GameObject* explosion = GameObject::Create("Meteor Explosion", templates);
    explosion->AddComponent<MeteorExplosion>();
    Burst(explosion, look.explosionFire, 0.6f, 6, 0.5f, 0.1f, 21);
    // Smoke is a child with its own emitter. It outlives the fire (1.4 against 0.6) and grows from
    // 0.4 to 1.1 while the fire shrinks from 0.5 to 0.1.
    GameObject* smoke = GameObject::Create("Smoke", explosion->transform());
    Burst(smoke, look.explosionSmoke, 1.4f, 2, 0.4f, 1.1f, 22)->startAlpha = 0.7f;

    GameObject* price = GameObject::Create("Meteor Price", templates);
    auto* floating = price->AddComponent<FloatingPrice>();
    auto* rise = price->AddComponent<rewardInScp>();
    rise->facing = look.rewardTextFacing;
    rise->risePerFrame = look.rewardTextRisePerFrame;
    floating->canvas = priceCanvas;
    // Palette bytes become fractions of one: {255, 232, 120} gives about {1, 0.91, 0.47}. The
    // palette's alpha is not passed on.
    floating->color = Engine::Color(look.priceText.r / 255.0f, look.priceText.g / 255.0f, look.priceText.b / 255.0f);

    GameObject* meteor = GameObject::Create("meteor", templates);
    // The body carries the tag, collider, trail and script, while the visible stone hangs one
    // level lower. Turning the rock alone thus leaves the collider and the trail's emitter
    // unturned.
    GameObject* body = GameObject::Create("Body", meteor->transform());
    body->SetTag("meteor");
    auto* collider = body->AddComponent<Engine::SphereCollider>();
    collider->radius = look.meteorTapRadius;
    Trail(body, look.meteorTrail, 45, 0.7f, look.meteorSize * 0.9f, 31);
    GameObject* rock = GameObject::Create("Rock", body->transform());
    const float size = look.meteorSize;
    kit.Part("Stone", rock->transform(), Shape::ROCK, look.meteorRock, Vector3::zero(), {size, size * 0.9f, size * 1.05f});
    Unlit(kit, "Crack", rock->transform(), Shape::ROCK, look.meteorCrack, {size * 0.22f, size * 0.18f, -size * 0.2f},
          Vector3::one() * size * 0.55f);
    Unlit(kit, "Crack", rock->transform(), Shape::ROCK, look.meteorCrack, {-size * 0.25f, -size * 0.1f, size * 0.18f},
          Vector3::one() * size * 0.45f);
    auto* script = body->AddComponent<MeteorScript>();
    script->rotater = rock;
    script->pricePref = price;
    script->destroyPref = explosion;

    auto* manager = GameObject::Create("MeteorManager", parent)->AddComponent<MeteorManager>();
    manager->meteorPref = meteor;
    manager->meteorParent = sky->transform();
    manager->meteorTextParent = effects->transform();
    return manager;
}

}  // namespace Ondara::ColonyScenery
