#include "Engine/World/Camera.h"
#include "Engine/World/MeshRenderer.h"
#include "World/Cameras/CameraHelper.h"
#include "World/Cameras/CameraShake.h"
#include "World/Cameras/CameraSizeMatcher.h"
#include "World/Cameras/Transition.h"
#include "World/Effects/ShaderTimeController.h"
#include "World/Effects/TunnelEffect.h"
#include "World/Scene/ColonyScenery.h"

namespace Ondara::ColonyScenery {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;

constexpr int CLOUDS_A_SIDE = 6;

// A cloud of a few puffs, drawn over the world.
GameObject* Cloud(const ColonyLook& look, MeshKit& kit, Transform* anchor, int index, float side) {
    GameObject* cloud = GameObject::Create(side < 0 ? "Left Cloud" : "Right Cloud", anchor);
    cloud->transform()->SetLocalPosition({side * look.cloudTravel, 0, 0});
    const float puffs[][4] = {{0, 0, 0, 2.3f}, {side * 1.5f, 0.6f, 0.3f, 1.8f}, {-side * 1.3f, -0.5f, 0.2f, 1.7f}, {side * 0.4f, -1.1f, -0.2f, 1.5f}};
    for (const auto& puff : puffs) {
        const Engine::Color32 tone = (index + static_cast<int>(puff[0] * 10)) % 2 == 0 ? look.cloudLight : look.cloudShade;
        GameObject* part = kit.Part("Puff", cloud->transform(), Shape::SPHERE, tone, {puff[0], puff[1], puff[2]}, Vector3::one() * (2 * puff[3]));
        part->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::OVERLAY;
    }
    return cloud;
}

// Clouds in front of the camera, each waiting beside its place off screen.
Transition* AddClouds(const ColonyLook& look, MeshKit& kit, Engine::Camera& camera) {
    GameObject* holder = GameObject::Create("Cloud Transition", camera.transform());
    holder->transform()->SetLocalPosition({0, 0, look.cloudDepth});
    auto* transition = holder->AddComponent<Transition>();
    transition->mainCamera = &camera;
    for (int i = 0; i < CLOUDS_A_SIDE; ++i) {
        const float y = look.cloudSpan * (static_cast<float>(i) / (CLOUDS_A_SIDE - 1) - 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            GameObject* anchor = GameObject::Create("Cloud Place", holder->transform());
            anchor->transform()->SetLocalPosition({side * 1.3f, y, 0.15f * static_cast<float>(i % 3)});
            (side < 0 ? transition->leftClouds : transition->rightClouds).push_back(Cloud(look, kit, anchor->transform(), i, side));
        }
    }
    return transition;
}

}  // namespace

CameraEffects AddCameraEffects(const ColonyLook& look, MeshKit& kit, Transform* parent) {
    CameraEffects effects;
    GameObject* helper = GameObject::Create("CameraHelper", parent);
    helper->AddComponent<CameraHelper>();
    helper->AddComponent<ShaderTimeController>();
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return effects;
    camera->gameObject()->AddComponent<CameraSizeMatcher>();
    if (Transform* rig = camera->transform()->parent()) effects.shake = rig->gameObject()->AddComponent<CameraShake>();
    effects.transition = AddClouds(look, kit, *camera);

    GameObject* tunnel = GameObject::Create("Time Tunnel", camera->transform());
    tunnel->AddComponent<TunnelEffect>();
    tunnel->AddComponent<TunnelAnimation>();
    tunnel->SetActive(false);
    effects.tunnel = tunnel;
    return effects;
}

}  // namespace Ondara::ColonyScenery
