#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/Random.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara {

// Scatters a field of stars over a rectangle when it starts, clearing
// whatever lay there before.
class ProceduralStarGenerator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> star;  // the template
    float minStarScale = 0.4f;
    float maxStarScale = 1;
    Engine::Ref<Engine::RectTransform> starParent;
    int starCount = 60;
    Engine::RandomGenerator* random = nullptr;  // none: the shared generator

protected:
    void Start() override;
};

}  // namespace Ondara
