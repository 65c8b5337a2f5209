#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Ondara {

class SpecialEvent;

// The personalised discount badge of the HUD: big until the player first
// taps it, small from then on; a tap opens the event's discount panel.
class Badge : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> bigBadgeObject;    // carries an EntranceAnimation
    Engine::Ref<Engine::Image> smallBadgeObject;  // carries an EntranceAnimation
    Engine::Ref<SpecialEvent> activeEvent;        // set by the manager's start-up

    void UpdateBadge();
    void OnBadgeClick();

protected:
    void Update() override { UpdateBadge(); }
};

}  // namespace Ondara
