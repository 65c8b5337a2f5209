/*
 * Scrolls tall content by finger or mouse and switches off listed objects outside a height band.
 * Each LateUpdate lets Move turn the pointer into a position if the panel is in place and idle,
 * then runs CullBand, even on frames without a move. During a drag pos1 holds the grip offset,
 * speed the last frame's step and mag the sum of the steps; sliderPerm marks that a drag is on.
 */
#include "Interface/Components/UISlider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara {

namespace {

struct Pointer {
    bool down = false, held = false, up = false;
    Engine::Vector2 position;
};

// The first finger, else the mouse.
Pointer PrimaryPointer() {
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        // A cancelled touch counts as a release, so a drag the system interrupts ends too.
        const bool ended = touch.phase == Engine::TouchPhase::ENDED || touch.phase == Engine::TouchPhase::CANCELED;
        return {touch.phase == Engine::TouchPhase::BEGAN, !ended, ended, touch.position};
    }
    return {Engine::Input::GetMouseButtonDown(0), Engine::Input::GetMouseButton(0), Engine::Input::GetMouseButtonUp(0),
            Engine::Input::mousePosition()};
}

}  // namespace

void UISlider::Start() {
    // The scroller works while its panel sits one slide to the left.
    if (sliderWorkPermWithWidth && GameSceneManager::Instance != nullptr) {
        sliderWorkPosX = -GameSceneManager::Instance->slideDistance;
    }
}

void UISlider::LateUpdate() {
    const Engine::GameObject* guide = posGuide.Get();
    const bool inPlace = guide != nullptr && std::abs(guide->transform()->localPosition().x - sliderWorkPosX) <= 1;
    const bool busy = GameSceneManager::Instance != nullptr && GameSceneManager::Instance->UIisBusy;
    if (inPlace && !busy && sliderLowerLimit < sliderUpperLimit) {
        Move();
    } else {
        // Zeroed so that an old glide does not resume once the panel is back in place.
        speed = Engine::Vector3::zero();
    }
    CullBand();
}

Engine::Vector3 UISlider::TouchPoint() const {
    const Engine::Vector2 screen = PrimaryPointer().position;
    Engine::Transform* parent = transform()->parent();
    if (parent == nullptr) return {screen.x, -screen.y, 0};
    const auto quad = Engine::RectTransform::Of(parent->gameObject())->screenQuad();
    const auto local = quad ? quad->ScreenToLocal(screen) : std::nullopt;
    if (!local) return parent->position();
    return parent->TransformPoint({local->x, local->y, 0});
}

void UISlider::Move() {
    Engine::Transform* self = transform();
    const Pointer pointer = PrimaryPointer();
    const float scale = static_cast<float>(sensitivity);
    if (pointer.down) {
        // At sensitivity 1, a finger at 300 on content at 100 stores 200; moving to 350 then puts
        // the content at 150, without a jump at the first touch.
        pos1 = TouchPoint() * scale - self->position();
        speed = Engine::Vector3::zero();
        sliderPerm = true;
    }
    if (pointer.held && sliderPerm) {
        const float before = self->localPosition().y;
        self->SetPosition(TouchPoint() * scale - pos1);
        speed = {0, self->localPosition().y - before, 0};
        // A signed sum: 30 up and 15 back count as 15, too short for a glide.
        mag = mag + speed;
    }
    if (pointer.up) {
        sliderPerm = false;
        // A short drag leaves the content where the finger left it.
        if (mag.magnitude() < MIN_GLIDE_DRAG) speed = Engine::Vector3::zero();
        mag = Engine::Vector3::zero();
    }

    Engine::Vector3 local = self->localPosition();
    if (!sliderPerm && sliderLowerLimit < local.y && local.y < sliderUpperLimit && speed.magnitude() > 0.01f) {
        // A release at 10 units a frame moves on by 9.4, then 8.836, nearly 157 in all if no limit
        // comes first.
        speed = speed * GLIDE_DECAY;
        local = local + speed;  // per frame, as the glide was tuned
        self->SetLocalPosition(local);
    }

    if (!isSlidable) {
        self->SetLocalPosition({0, sliderLowerLimit, 0});
    } else if (!sliderPerm) {
        const Engine::Vector3 inside{0, std::clamp(local.y, sliderLowerLimit, sliderUpperLimit), 0};
        // Between the limits inside has the same height as local, so the spring acts only past
        // them: 50 beyond, a 0.02 second frame brings back 0.3 of it, 15 units. The clamp to 1
        // keeps a long frame from overshooting.
        self->SetLocalPosition(Engine::Vector3::Lerp(local, inside, std::clamp(SPRING_RATE * Engine::Time::deltaTime(), 0.0f, 1.0f)));
    } else {
        self->SetLocalPosition({0, std::clamp(local.y, sliderLowerLimit - OVERSCROLL, sliderUpperLimit + OVERSCROLL), 0});
    }
}

void UISlider::CullBand() {
    const Engine::Transform* parent = transform()->parent();
    const float base = parent != nullptr ? parent->position().y : 0.0f;
    for (const Engine::Ref<Engine::GameObject>& ref : activeObjList) {
        Engine::GameObject* object = ref.Get();
        if (object == nullptr) continue;
        const float h = object->transform()->position().y - base;
        const bool inside = activatorLowLimit < h && h < activatorUpLimit;
        if (inside != object->activeSelf()) object->SetActive(inside);
    }
}

}  // namespace Ondara
