/*
 * Slides an element in or out by moving a temporary copy, stepped in a coroutine on the physics
 * clock. Both directions begin by making the copy and hiding the element at scale 0, and both end
 * by destroying the copy and restoring the scale. At most one slide runs at a time, because a new
 * one first stops and tidies up the last.
 */
#include "Interface/Components/EntranceAnimation.h"

#include <algorithm>

#include "Engine/Time/Time.h"
#include "Engine/UI/LayoutElement.h"

namespace Ondara {

namespace {

// Mirrors about x = 0: an element at x 300 enters from -300.
Engine::Vector3 Mirrored(Engine::Vector3 p) { return {-p.x, p.y, p.z}; }

// One physics step towards target; true once within the arrival distance.
bool StepTowards(Engine::Transform* moving, Engine::Vector3 target, float rate) {
    // Each step covers a share of the distance left, so the slide slows as it arrives. At rate 6
    // and a step of 0.02 s the share is 0.12: 500 away becomes 440. The clamp prevents
    // overshooting.
    const float t = std::clamp(rate * Engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const Engine::Vector3 next = Engine::Vector3::Lerp(moving->position(), target, t);
    moving->SetPosition(next);
    return Engine::Vector3::Distance(next, target) < EntranceAnimation::ARRIVED_DISTANCE;
}

}  // namespace

void EntranceAnimation::OnEnable() {
    disabling = false;
    if (activateOnEnable) Activate();
}

void EntranceAnimation::OnDisable() {
    StopCoroutine(slide);
    if (cloneObject) FinishSlide();
}

Engine::GameObject* EntranceAnimation::MakeClone() {
    // Cleared before copying, so the copy does not inherit it and start a slide of its own.
    activateOnEnable = false;
    // A slide still running gives way: its copy goes, the element's scale comes back first.
    StopCoroutine(slide);
    if (cloneObject) FinishSlide();
    Engine::Transform* self = transform();
    Engine::GameObject* clone = Engine::Instantiate(gameObject(), self->parent());
    clone->transform()->SetPosition(self->position());
    auto* element = clone->GetComponent<Engine::LayoutElement>();
    if (element == nullptr) element = clone->AddComponent<Engine::LayoutElement>();
    // The copy shares the element's parent; without this a layout group there would give it a slot
    // and push the others aside.
    element->ignoreLayout = true;
    if (auto* copied = clone->GetComponent<EntranceAnimation>()) Engine::Destroy(copied);
    cloneObject = clone;
    // Read only after FinishSlide has restored the scale; otherwise a restarted slide would save 0
    // and leave the element invisible.
    initialScale = self->localScale();
    self->SetLocalScale(Engine::Vector3::zero());
    return clone;
}

void EntranceAnimation::FinishSlide() {
    if (cloneObject) Engine::Destroy(cloneObject);
    cloneObject = nullptr;
    transform()->SetLocalScale(initialScale);
}

void EntranceAnimation::Activate() {
    Engine::GameObject* clone = MakeClone();
    clone->transform()->SetPosition(Mirrored(transform()->position()));
    slide = StartCoroutine(SlideIn());
}

void EntranceAnimation::Disable() {
    disabling = true;
    MakeClone();
    slide = StartCoroutine(SlideOut());
}

Engine::Coroutine EntranceAnimation::SlideIn() {
    co_await Engine::WaitForFixedUpdate();
    while (Engine::GameObject* clone = cloneObject.Get()) {
        // The target is read anew each step, so the copy follows if the layout moves the element.
        if (StepTowards(clone->transform(), transform()->position(), IN_RATE)) break;
        co_await Engine::WaitForFixedUpdate();
    }
    FinishSlide();
}

Engine::Coroutine EntranceAnimation::SlideOut() {
    co_await Engine::WaitForFixedUpdate();
    Engine::GameObject* start = cloneObject.Get();
    if (start == nullptr) co_return;
    // Fixed once, as mirroring the moving copy's position would shift the target at each step.
    const Engine::Vector3 target = Mirrored(start->transform()->position());
    while (Engine::GameObject* clone = cloneObject.Get()) {
        if (StepTowards(clone->transform(), target, OUT_RATE)) break;
        co_await Engine::WaitForFixedUpdate();
    }
    FinishSlide();
    slide = {};  // ends here; the deactivation below must not stop it from inside
    gameObject()->SetActive(false);
}

}  // namespace Ondara
