#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// The loading screen's spinning icon.
class LoadingScp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> rectComponent;
    float rotateSpeed = 400.0f;  // degrees per second

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
