#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Camera;
}

namespace Ondara {

// On the main camera: keeps the tutorial's overlay camera (the camera on its
// first child) at the main camera's orthographic size.
class CameraSizeMatcher : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> tutorialCamera;
    float lastSize = -1;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
