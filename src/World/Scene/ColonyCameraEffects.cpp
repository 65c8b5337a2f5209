/*
 * Sets up what hangs on the main camera: shake, size matching, a cloud transition and a time
 * tunnel. AddCameraEffects first makes a helper object that needs no camera, then attaches the
 * rest and returns the parts that others will drive. AddClouds builds two columns of clouds out of
 * Cloud, and the helper's arrival effect shares the same transition.
 */
#include <memory>

#include "Engine/World/Camera.h"
#include "Engine/World/Mesh.h"
#include "Engine/World/MeshRenderer.h"
#include "World/Cameras/CameraHelper.h"
#include "World/Cameras/CameraShake.h"
#include "World/Cameras/CameraSizeMatcher.h"
#include "World/Cameras/PlanetArrivalClouds.h"
#include "World/Cameras/Transition.h"
#include "World/Effects/ShaderTimeController.h"
#include "World/Effects/TunnelEffect.h"
#include "World/Scene/ColonyScenery.h"

namespace Ondara::ColonyScenery {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Must stay above one, because the spacing divides by this number less one.
constexpr int CLOUDS_A_SIDE = 6;

// A cartoon cloud: flat white puffs, each over a soft shade a little below
// and behind it, drawn over the world.
GameObject* Cloud(const ColonyLook& look, MeshKit& kit, const std::shared_ptr<const Engine::Mesh>& puff, Transform* anchor,
                  float side) {
    GameObject* cloud = GameObject::Create(side < 0 ? "Left Cloud" : "Right Cloud", anchor);
    cloud->transform()->SetLocalPosition({side * look.cloudTravel, 0, 0});
    struct Puff {
        float x, y, radius;
    };
    // Scales offsets and radii alike, so the cloud keeps its shape at any size.
    const float k = look.cloudPuffSize;
    // Multiplying x by the side mirrors the shape: the second puff is at 1.9 on the right and -1.9
    // on the left.
    for (const Puff p : {Puff{0, 0.2f, 2.3f}, Puff{side * 1.9f, -0.3f, 1.8f}, Puff{-side * 1.8f, -0.4f, 1.7f},
                         Puff{side * 0.6f, 1.3f, 1.5f}, Puff{-side * 0.9f, -1.2f, 1.6f}}) {
        const auto place = [&](const char* name, Engine::Color32 tone, Vector3 at, float radius) {
            GameObject* part = kit.Part(name, cloud->transform(), puff, kit.Glow(tone), at * k, Vector3::one() * (2 * radius * k));
            part->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::OVERLAY;
        };
        place("Shade", look.cloudShade, {p.x + 0.2f, p.y - 0.35f, 0.6f}, p.radius * 1.05f);
        place("Puff", look.cloudLight, {p.x, p.y, 0}, p.radius);
    }
    return cloud;
}

// Clouds in front of the camera, each waiting beside its place off screen.
Transition* AddClouds(const ColonyLook& look, MeshKit& kit, Engine::Camera& camera) {
    GameObject* holder = GameObject::Create("Cloud Transition", camera.transform());
    holder->transform()->SetLocalPosition({0, 0, look.cloudDepth});
    auto* transition = holder->AddComponent<Transition>();
    transition->mainCamera = &camera;
    // One mesh serves all 120 parts: 12 clouds of five puffs, each with its shade.
    const auto puff = std::make_shared<const Engine::Mesh>(Engine::Primitives::Sphere(16, 8));
    for (int i = 0; i < CLOUDS_A_SIDE; ++i) {
        // Spreads the clouds evenly from minus half the span to plus half. With six, cloud 1 gets
        // 0.2 - 0.5 = -0.3 of the span.
        const float y = look.cloudSpan * (static_cast<float>(i) / (CLOUDS_A_SIDE - 1) - 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            GameObject* anchor = GameObject::Create("Cloud Place", holder->transform());
            anchor->transform()->SetLocalPosition({side * 1.3f, y, 0.15f * static_cast<float>(i % 3)});
            (side < 0 ? transition->leftClouds : transition->rightClouds).push_back(Cloud(look, kit, puff, anchor->transform(), side));
        }
    }
    return transition;
}

}  // namespace

// Without a main camera the helper still exists, but the returned fields keep their defaults, so
// callers must check them.
CameraEffects AddCameraEffects(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    CameraEffects effects;
    GameObject* helper = GameObject::Create("CameraHelper", parent);
    helper->AddComponent<CameraHelper>();
    helper->AddComponent<ShaderTimeController>();
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return effects;
    camera->gameObject()->AddComponent<CameraSizeMatcher>();
    // The shake goes on the camera's parent, leaving the camera's own local pose alone; without a
    // parent there is no shake.
    if (Transform* rig = camera->transform()->parent()) effects.shake = rig->gameObject()->AddComponent<CameraShake>();
    effects.transition = AddClouds(look, kit, *camera);
    helper->AddComponent<PlanetArrivalClouds>()->transition = effects.transition;

    GameObject* tunnel = GameObject::Create("Time Tunnel", camera->transform());
    tunnel->AddComponent<TunnelEffect>();
    tunnel->AddComponent<TunnelAnimation>();
    tunnel->SetActive(false);
    effects.tunnel = tunnel;
    return effects;
}

}  // namespace Ondara::ColonyScenery
