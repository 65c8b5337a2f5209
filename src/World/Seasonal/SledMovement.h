#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// The sleigh's reindeer run as fast as the sleigh moves (the scene moves it),
// or at a fixed pace.
class SledMovement : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> deerList;  // each with an animator
    float speed = 1;
    Engine::Vector3 lastPos;
    bool perm = false;  // a fixed pace

    static constexpr float FIXED_SPEED = 1.5f;
    static constexpr float SPEED_PER_STEP = 10;

protected:
    void Update() override;
};

}  // namespace Ondara
