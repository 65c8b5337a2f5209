/*
 * Moves the buy-count marker in answer to taps, swipes and changes made by the button selector.
 * Each change goes through ChangeMultiplier, which ends a running slide, lets UpdateDestination
 * ask the selector what is allowed, and then slides or places the marker. Two copies of the
 * position exist, here and in the selector; UpdateDestination brings them together, and Update
 * catches later differences. OnPointerDown must come before OnPointerUp, which compares the
 * release with the stored press.
 */
#include "Interface/Research/ResearchPointerDrag.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UIText.h"
#include "Interface/Research/ResearchMultiplierButtons.h"

namespace Ondara {

namespace {

// Each step covers a fraction of the remaining way, so the slide needs a distance at which it
// counts as finished.
constexpr float ARRIVED = 0.25f;
const Engine::Color GREY = Engine::Color(0.701f, 0.701f, 0.701f);

// Colours the text on the label's first child; a null on the way there leaves everything as it is.
void Colour(const Engine::Ref<Engine::GameObject>& label, Engine::Color color) {
    Engine::GameObject* object = label.Get();
    Engine::Transform* child = object != nullptr ? object->transform()->GetChild(0) : nullptr;
    if (auto* text = child != nullptr ? child->gameObject()->GetComponent<Engine::UIText>() : nullptr) text->color = color;
}

Engine::Vector3 LocalPosition(const Engine::Ref<Engine::GameObject>& label) {
    const Engine::GameObject* object = label.Get();
    return object != nullptr ? object->transform()->localPosition() : Engine::Vector3::zero();
}

Engine::Vector2 PointerPosition() {
    // The first touch takes precedence; the mouse position serves when there is none.
    if (Engine::Input::touchCount() > 0) return Engine::Input::GetTouch(0).position;
    return Engine::Input::mousePosition();
}

}  // namespace

void ResearchPointerDrag::Start() {
    // The three slide targets are read once, so the labels must have their places before Start
    // runs.
    button1Position = LocalPosition(button1);
    button5Position = LocalPosition(button5);
    buttonMaxPosition = LocalPosition(buttonMax);
    ChangeMultiplier(0, false);
}

// The button selector may change the choice itself (its rule after the
// epic research is refreshed); the marker follows.
void ResearchPointerDrag::Update() {
    const ResearchMultiplierButtons* rule = buttons.Get();
    // A running slide is left to finish first. ChangeMultiplier then makes both positions equal,
    // so one difference starts one slide.
    if (rule != nullptr && !dragAnimationRunning && rule->currentPosition != currentPosition) {
        ChangeMultiplier(rule->currentPosition, true);
    }
}

void ResearchPointerDrag::OpenInfoPanel(Engine::GameObject* infoPanel) {
    if (infoPanel != nullptr) infoPanel->SetActive(true);
}

void ResearchPointerDrag::ChangeMultiplier(int position, bool withAnimation) {
    currentPosition = position;
    // Must come before UpdateDestination: it puts the marker on the old destination, from which
    // the new slide then starts.
    StopAnimation();
    UpdateDestination();
    Engine::GameObject* marker = activeIndicator.Get();
    if (marker == nullptr) return;
    if (withAnimation) {
        slide = StartCoroutine(ButtonDragAnimation());
    } else {
        marker->transform()->SetLocalPosition(destination);
    }
}

void ResearchPointerDrag::StopAnimation() {
    if (dragAnimationRunning) StopCoroutine(slide);
    dragAnimationRunning = false;
    if (Engine::GameObject* marker = activeIndicator.Get()) marker->transform()->SetLocalPosition(destination);
}

void ResearchPointerDrag::UpdateDestination() {
    // Resets all three label colours first, so that only the chosen one is turned white at the
    // end.
    DisableButtons();
    // Asking the button selector first: while multiple research is locked it keeps x1.
    if (ResearchMultiplierButtons* rule = buttons.Get()) {
        // The selector ignores positions outside 0 to 2, hence the clamp. Its answer is read back
        // because it may differ: asking for 2 while locked yields 0, and the marker goes to x1.
        rule->ChangeMultiplier(std::clamp(currentPosition, 0, 2));
        currentPosition = rule->currentPosition;
    }
    const Engine::Ref<Engine::GameObject>* chosen = &buttonMax;
    if (currentPosition == 1) {
        destination = button5Position;
        chosen = &button5;
    } else if (currentPosition == 0) {
        destination = button1Position;
        chosen = &button1;
    } else {
        destination = buttonMaxPosition;
    }
    Colour(*chosen, Engine::Color::white());
}

void ResearchPointerDrag::DisableButtons() {
    if (!ResearchMultiplierButtons::MultipleResearchUnlocked()) {
        Colour(button1, Engine::Color::white());
        Colour(button5, GREY);
        Colour(buttonMax, GREY);
    } else {
        Colour(button1, Engine::Color::black());
        Colour(button5, Engine::Color::black());
        Colour(buttonMax, Engine::Color::black());
    }
}

Engine::Coroutine ResearchPointerDrag::ButtonDragAnimation() {
    dragAnimationRunning = true;
    for (;;) {
        Engine::GameObject* marker = activeIndicator.Get();
        if (marker == nullptr) break;
        Engine::Transform* moved = marker->transform();
        const Engine::Vector3 at = moved->localPosition();
        if (std::abs(at.x - destination.x) <= ARRIVED) break;
        // At the default speed of 5, a frame of 1/60 s covers a twelfth of the remaining way,
        // about 19 of 230 units. The upper limit keeps a frame longer than 0.2 s from
        // overshooting.
        const float step = std::clamp(Engine::Time::deltaTime() * dragSpeed, 0.0f, 1.0f);
        moved->SetLocalPosition(at + (destination - at) * step);
        const Engine::NextFrame next;
        co_await next;
    }
    // Reached on arrival and also when the marker is gone; otherwise Update and OnPointerUp would
    // stay blocked.
    dragAnimationRunning = false;
}

void ResearchPointerDrag::OnPointerDown() {
    const Engine::Vector2 pointer = PointerPosition();
    initialMousePosition = {pointer.x, pointer.y, 0};
}

// A swipe to the left moves the choice one step to the right, and back.
void ResearchPointerDrag::OnPointerUp() {
    // A swipe released during a slide is dropped, so swipes cannot pile up.
    if (dragAnimationRunning) return;
    const float x = PointerPosition().x;
    int position = currentPosition;
    if (x < initialMousePosition.x) {
        // From x1 to x5, from x5 to Max; at Max it stays there. The branch below mirrors this and
        // stops at x1.
        position = currentPosition == 0 ? 1 : 2;
    } else if (x > initialMousePosition.x) {
        position = currentPosition == 2 ? 1 : 0;
    } else {
        return;
    }
    ChangeMultiplier(position, true);
}

}  // namespace Ondara
