#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// Slides a badge in from the mirrored side of the screen, or out to it. A
// copy does the moving while the element itself keeps its layout slot at
// scale 0; the element slides in on its first enable only.
class EntranceAnimation : public Engine::Behaviour {
public:
    static constexpr float IN_RATE = 6;
    static constexpr float OUT_RATE = 7;
    static constexpr float ARRIVED_DISTANCE = 1;

    bool activateOnEnable = false;
    Engine::Ref<Engine::GameObject> cloneObject;
    bool disabling = false;
    Engine::Vector3 initialScale = Engine::Vector3::one();

    void Activate();
    // Slides out and ends with the element inactive.
    void Disable();

protected:
    void OnEnable() override;
    // Switched off mid-slide: the copy goes and the element shows again at its slot.
    void OnDisable() override;

private:
    Engine::GameObject* MakeClone();
    void FinishSlide();
    Engine::Coroutine SlideIn();
    Engine::Coroutine SlideOut();

    Engine::CoroutineHandle slide;
};

}  // namespace Ondara
