/*
 * Turns the names of animator events into flags on the ConstructionAnimation singleton, where
 * PlayAnimation waits for them. The flags tell which stage has ended but not at which site, so
 * they rely on one sequence running at a time. With no singleton present the event has no effect.
 */
#include "World/Construction/ConstructionAnimationEvents.h"

#include "Engine/World/Animator.h"
#include "World/Construction/ConstructionAnimation.h"

namespace Ondara {

void ConstructionAnimationEvents::ConstAnimCompleted() {
    if (ConstructionAnimation* sites = ConstructionAnimation::Instance) sites->ConstAnimCompleted = true;
}

void ConstructionAnimationEvents::BuildingAnimCompleted() {
    if (ConstructionAnimation* sites = ConstructionAnimation::Instance) sites->BuildingAnimCompleted = true;
}

void ConstructionAnimationEvents::SmokeAnimCompleted() {
    if (ConstructionAnimation* sites = ConstructionAnimation::Instance) sites->SmokeAnimCompleted = true;
}

// True means that the name was recognised, even if there was no singleton to take the flag.
bool ConstructionAnimationEvents::OnAnimationEvent(const std::string& name) {
    if (name == "ConstAnimCompleted") {
        ConstAnimCompleted();
    } else if (name == "BuildingAnimCompleted") {
        BuildingAnimCompleted();
    } else if (name == "SmokeAnimCompleted") {
        SmokeAnimCompleted();
    } else {
        return false;
    }
    return true;
}

Engine::Animator* ConstructionAnimationEvents::animator() const { return GetComponent<Engine::Animator>(); }

}  // namespace Ondara
