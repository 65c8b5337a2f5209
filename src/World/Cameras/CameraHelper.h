#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Ondara {

// Which camera is showing: the colony's main camera, or another one (the
// galaxy map's) that its panel makes active and back. The answers belong to
// the current runtime and read null once their camera is gone.
class CameraHelper : public Engine::Behaviour {
public:
    static Engine::GameObject* MainCameraGameObject();
    static Engine::GameObject* ActiveCameraGameObject();
    static Engine::Camera* MainCamera();
    static Engine::Camera* ActiveCamera();

    static void UpdateActiveCamera(Engine::Camera* activeCamera);
    // The camera on that object; nothing when it carries none.
    static void UpdateActiveCamera(Engine::GameObject* activeCamera);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Ondara
