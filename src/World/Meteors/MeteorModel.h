#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// One target of the turret: a meteor's root and its body's ground distance
// from the turret (100 until the turret has measured it).
struct MeteorModel {
    Engine::Ref<Engine::GameObject> meteorObj;
    float distance = 100;
};

}  // namespace Ondara
