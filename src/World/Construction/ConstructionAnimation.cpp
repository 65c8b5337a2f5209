/*
 * Runs the four building sites through one shared coroutine, PlayAnimation, after
 * InitializeIdleState has set up the waiting smoke and gear. The coroutine pauses three times, for
 * the scaffold, the building and the smoke, until an animation event sets the matching flag on
 * this singleton. The sites share these flags, so AnimationIsRunning lets only one sequence run at
 * a time.
 */
#include "World/Construction/ConstructionAnimation.h"

#include "Economy/Planets/StoryManager.h"
#include "Engine/Async/Async.h"
#include "Engine/World/Animator.h"
#include "Foundation/ManagerCalls.h"
#include "World/Construction/ConstructionAnimationEvents.h"

namespace Ondara {

namespace {

// Gives null for a reference that holds no object as well as for an object without the component;
// Trigger accepts that null and does nothing.
ConstructionAnimationEvents* EventsOf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* found = object.Get();
    return found != nullptr ? found->GetComponentInChildren<ConstructionAnimationEvents>(true) : nullptr;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* found = object.Get()) found->SetActive(shown);
}

void Trigger(ConstructionAnimationEvents* events, const std::string& trigger) {
    if (Engine::Animator* animator = events != nullptr ? events->animator() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace

Engine::Task<void> ConstructionAnimation::InitializeIdleState(Object smoke) {
    Show(smoke, true);
    if (ConstructionAnimationEvents* events = EventsOf(smoke)) {
        // Keeps the smoke standing still until PlayAnimation enables the animator again.
        if (Engine::Animator* animator = events->animator()) animator->SetEnabled(false);
        if (Engine::GameObject* gear = events->gearIcon.Get()) {
            gear->SetActive(true);
            if (StoryManager* story = StoryManager::Instance) story->HighlightObject(gear);
        }
    }
    co_return;
}

// Also reached on its own through the public Activate methods, which swap the objects without
// playing anything.
void ConstructionAnimation::ActivateConstruction(const Object& building, const Object& scaffold) {
    Show(building, false);
    Show(scaffold, true);
}

// The references come by value, so the coroutine holds its own copies while it is suspended.
Engine::Task<void> ConstructionAnimation::PlayAnimation(Object building, Object scaffold, Object smoke) {
    // A request made while a site is being built is dropped, not queued.
    if (AnimationIsRunning) co_return;
    AnimationIsRunning = true;
    // Ties the waits to this object's life, as their conditions read its members through this.
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    ActivateConstruction(building, scaffold);
    Show(smoke, true);
    ConstructionAnimationEvents* smokeEvents = EventsOf(smoke);
    if (Engine::Animator* animator = smokeEvents != nullptr ? smokeEvents->animator() : nullptr) {
        // The idle state may have left the animator disabled, so it is enabled before the trigger
        // is set.
        animator->SetEnabled(true);
        animator->SetTrigger(Play);
    }
    ManagerCalls::PlaySound("newconstruct");
    Trigger(EventsOf(scaffold), Play);

    auto built = Engine::Async::WaitUntil([this] { return ConstAnimCompleted; }, token);
    co_await built;
    // Cleared as soon as the wait ends; left set, it would let the next site's wait pass at once.
    ConstAnimCompleted = false;
    Show(scaffold, false);
    Show(building, true);
    Trigger(EventsOf(building), PlayConstructionEndAnim);

    auto finished = Engine::Async::WaitUntil([this] { return BuildingAnimCompleted; }, token);
    co_await finished;
    BuildingAnimCompleted = false;

    // The smoke may end before the building does: its flag then stays set and this wait passes at
    // once.
    auto cleared = Engine::Async::WaitUntil([this] { return SmokeAnimCompleted; }, token);
    co_await cleared;
    SmokeAnimCompleted = false;
    Show(smoke, false);
    // Undoes the highlight that InitializeIdleState put on the gear.
    if (smokeEvents != nullptr && smokeEvents->gearIcon) {
        if (StoryManager* story = StoryManager::Instance) story->UnhighlightObject(smokeEvents->gearIcon.Get());
    }
    AnimationIsRunning = false;
}

// Touches only scaffolds and smoke; the buildings keep whatever state they are in.
void ConstructionAnimation::RemoveAllConstructions() {
    for (const Object* object : {&turretConstruction, &turretSmoke, &researchConstruction, &researchSmoke,
                                 &shippingConstruction, &shippingSmoke, &portalConstruction, &portalSmoke}) {
        Show(*object, false);
    }
}

}  // namespace Ondara
