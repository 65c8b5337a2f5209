#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/World/Animator.h"

namespace Ondara {

// Poses a fast-forward picture from the state its animator plays: the
// clock's hand turns once, twice or three times round per step, the hours
// label beats, the popup's label swells as it changes, the claim panel's
// portal turns faster for a longer jump and shows the gems of the last step.
class FastForwardAnimationPose : public Engine::Behaviour {
public:
    enum class Kind { CLOCK_HAND, HOURS_BEAT, HOURS_SCALE_UP, PORTAL_SWIRL, LAST_STEP_ONLY };

    Kind kind = Kind::CLOCK_HAND;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> target;

protected:
    void LateUpdate() override;
};

}  // namespace Ondara
