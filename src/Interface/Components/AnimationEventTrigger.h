#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace Ondara {

// Passes an animation's events on to whoever listens on the scene object.
class AnimationEventTrigger : public Engine::Behaviour {
public:
    Engine::Event<> OnAnimationEventTriggered;
    Engine::Event<const std::string&> OnAnimationEventWithParameterTriggered;

    void AnimationEventTriggered() { OnAnimationEventTriggered.Invoke(); }
    void AnimationEventTriggered(const std::string& parameter) { OnAnimationEventWithParameterTriggered.Invoke(parameter); }
};

}  // namespace Ondara
