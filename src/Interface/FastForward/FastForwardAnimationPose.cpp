/*
 * Reads one animator's state, time or TravelState each frame and writes a rotation, scale or
 * visibility to one target. The animator supplies timing only, and a state name that StepOf does
 * not know counts as rest.
 */
#include "Interface/FastForward/FastForwardAnimationPose.h"

#include <cmath>
#include <string>

#include "Economy/FastForward/ReBootManager.h"
#include "Engine/Time/Time.h"

namespace Ondara {

namespace {

constexpr float PI = 3.14159265f;

// The step a state plays: 1, 2 or 3; 0 at rest.
int StepOf(const std::string& state) {
    if (state == "FFClock1Animation" || state == "OneHoursAnimation") return 1;
    if (state == "FFClock2Animation" || state == "TwoHoursAnimation") return 2;
    if (state == "FFClock3Animation" || state == "ThreeHoursAnimation") return 3;
    return 0;
}

}  // namespace

void FastForwardAnimationPose::LateUpdate() {
    const Engine::Animator* states = animator.Get();
    Engine::Transform* posed = target.Get();
    if (states == nullptr || posed == nullptr) return;
    const float t = states->normalizedTime();
    switch (kind) {
        case Kind::CLOCK_HAND: {
            const int turns = StepOf(states->currentState());
            // Only the fraction of the time counts: t = 1.25 at step 2 gives -180 degrees. Whole
            // turns per loop hide the wrap.
            posed->SetLocalEulerAngles({0, 0, -360.0f * static_cast<float>(turns) * (t - std::floor(t))});
            break;
        }
        case Kind::HOURS_BEAT: {
            const int step = StepOf(states->currentState());
            const float beat = step == 0 ? 1 : 1 + 0.04f * static_cast<float>(step) * std::sin(2 * PI * t);
            posed->SetLocalScale({beat, beat, 1});
            break;
        }
        case Kind::HOURS_SCALE_UP: {
            // The state does not loop, and past t = 1 the sine would turn negative and shrink the
            // label.
            const bool swelling = states->currentState() == "FastForwardInfoHoursScaleUp" && t < 1;
            const float scale = swelling ? 1 + 0.45f * std::sin(PI * t) : 1;
            posed->SetLocalScale({scale, scale, 1});
            break;
        }
        case Kind::PORTAL_SWIRL: {
            const float degreesPerSecond = 90.0f * static_cast<float>(1 + states->GetInteger(ReBootManager::TravelState));
            // Adding to the current angle lets the speed change without a jump; TravelState 0
            // gives 90 degrees a second, 2 gives 270.
            posed->SetLocalEulerAngles({0, 0, posed->localEulerAngles().z - degreesPerSecond * Engine::Time::deltaTime()});
            break;
        }
        case Kind::LAST_STEP_ONLY:
            // This switches the target's whole object, so the pose must sit on a different one.
            posed->gameObject()->SetActive(states->GetInteger(ReBootManager::TravelState) == ReBootManager::LAST_STEP - ReBootManager::FIRST_STEP);
            break;
    }
}

}  // namespace Ondara
