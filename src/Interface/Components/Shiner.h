#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ShineEffect.h"

namespace Engine {
class GameObject;
}

namespace Ondara {

// Gives its object a shine sweep and keeps every sweep on screen in step with
// the one global shiner's; a button that cannot be used does not shine.
class Shiner : public Engine::Behaviour {
public:
    float width = 0.25f;
    float rotation = 135;
    float softness = 1;
    float brightness = 0.2f;
    float gloss = 0.2f;
    float duration = 1;
    float initialDelay = 1;
    float loopDelay = 1;
    bool isGlobal = false;
    bool play = true;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::ShineEffect> shinyComp;

    // The sweep's progress all shiners show, copied from the global one (0 without one).
    static float effectFactor();

    // Adds a shiner with these values to an object that has none.
    static Shiner* MakeItShiny(Engine::GameObject* object, float width, float rotation, float softness, float brightness,
                               float gloss, float duration, float initialDelay, float loopDelay);
    // Removes the object's shine effect and shiner.
    static void DestroyItsShine(Engine::GameObject* object);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
