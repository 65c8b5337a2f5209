/*
 * Runs a shine over interface objects, with the sweep's progress held in one value shared through
 * the runtime. Start builds the effect from the shiner's fields, so values written after that no
 * longer reach it. A global shiner plays its effect and publishes the progress in Update; the
 * others copy the shared value instead of playing.
 */
#include "Interface/Components/Shiner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Ondara {

namespace {

// Shared by every shiner of the run.
struct SharedSweep {
    float effectFactor = 0;
};

SharedSweep& Sweep() { return Engine::Runtime::Require().GetExtension<SharedSweep>(); }

}  // namespace

float Shiner::effectFactor() { return Sweep().effectFactor; }

void Shiner::Start() {
    button = gameObject()->GetComponent<Engine::Button>();
    // An effect already on the object keeps its own settings and is not played from here; Update
    // finds it, as shinyComp stays empty.
    if (gameObject()->GetComponent<Engine::ShineEffect>() == nullptr) {
        auto* shine = gameObject()->AddComponent<Engine::ShineEffect>();
        shine->width = width;
        shine->rotation = rotation;
        shine->softness = softness;
        shine->brightness = brightness;
        shine->gloss = gloss;
        shine->effectPlayer.duration = duration;
        shine->effectPlayer.initialDelay = initialDelay;
        shine->effectPlayer.loopDelay = loopDelay;
        if (isGlobal) shine->Play(true);
        shinyComp = shine;
    }
}

void Shiner::Update() {
    if (!shinyComp) shinyComp = gameObject()->GetComponent<Engine::ShineEffect>();
    Engine::ShineEffect* shine = shinyComp.Get();
    if (shine == nullptr) return;
    // Must come before the write below, which replaces the progress this shiner publishes.
    if (isGlobal) Sweep().effectFactor = shine->effectFactor;
    const Engine::Button* own = button.Get();
    // An object without a button is dulled only by play being off.
    const bool dull = (own != nullptr && !own->interactable()) || !play;
    shine->effectFactor = dull ? 0.0f : Sweep().effectFactor;
}

Shiner* Shiner::MakeItShiny(Engine::GameObject* object, float width, float rotation, float softness, float brightness,
                            float gloss, float duration, float initialDelay, float loopDelay) {
    // Null also means the object already has a shiner, whose values stay as they are.
    if (object == nullptr || object->GetComponent<Shiner>() != nullptr) return nullptr;
    auto* shiner = object->AddComponent<Shiner>();
    shiner->width = width;
    shiner->rotation = rotation;
    shiner->softness = softness;
    shiner->brightness = brightness;
    shiner->gloss = gloss;
    shiner->duration = duration;
    shiner->initialDelay = initialDelay;
    shiner->loopDelay = loopDelay;
    return shiner;
}

void Shiner::DestroyItsShine(Engine::GameObject* object) {
    if (object == nullptr) return;
    if (auto* shine = object->GetComponent<Engine::ShineEffect>()) Engine::Destroy(shine);
    if (auto* shiner = object->GetComponent<Shiner>()) Engine::Destroy(shiner);
}

}  // namespace Ondara
