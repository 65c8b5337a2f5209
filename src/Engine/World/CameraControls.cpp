/*
 * Turns pointer, touch and wheel input into movement of a camera rig. Dragging moves the rig
 * itself across the ground, while zooming changes the camera's orthographic size or its distance
 * from the rig along the present direction. Input only sets the zoom target, and Update then eases
 * the camera towards it.
 */
#include "Engine/World/CameraControls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/World/Camera.h"

namespace Engine {

bool CameraDragControl::GroundPoint(Vector2 screen, Vector3& point) const {
    const Camera* eye = camera.Get();
    if (eye == nullptr) return false;
    const Ray ray = eye->ScreenPointToRay(screen);
    // A ray nearly level with the ground would meet it extremely far away or not at all.
    if (std::abs(ray.direction.y) < 1e-4f) return false;
    const float distance = (groundHeight - ray.origin.y) / ray.direction.y;
    if (distance <= 0) return false;
    point = ray.GetPoint(distance);
    return true;
}

void CameraDragControl::Update() {
    const Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // Where the press began decides the whole gesture, even if the pointer later leaves the
        // UI.
        isPressed = !EventSystem::IsPointerOverUI();
        isDragging = false;
        pressAt = pointer;
    }
    if (!Input::GetMouseButton(0) || Input::touchCount() >= 2) {
        // A second finger ends the press for good: lifting it does not resume the drag until a new
        // press.
        isPressed = false;
        isDragging = false;
        return;
    }
    if (!isPressed) return;
    if (!isDragging) {
        // The drag holds the point pressed, so the finger catches up at once.
        if ((pointer - pressAt).magnitude() < threshold) return;
        isDragging = GroundPoint(pressAt, lastGround);
        if (!isDragging) return;
    }
    // Moving the rig by the difference puts lastGround back under the pointer.
    if (Vector3 now; GroundPoint(pointer, now)) transform()->SetPosition(transform()->position() + (lastGround - now));
}

void CameraDragControl::OnDisable() {
    isPressed = false;
    isDragging = false;
}

namespace {

float HalfViewTangent(const Camera& camera) {
    return std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360);
}

}  // namespace

float CameraPinchControl::currentZoom() const {
    const Camera* eye = camera.Get();
    if (eye == nullptr) return target;
    if (eye->orthographic) return eye->orthographicSize;
    // Distance times the half-angle tangent is the half height seen at the rig: 20 units at 60
    // degrees give about 11.5.
    return eye->transform()->localPosition().magnitude() * HalfViewTangent(*eye);
}

void CameraPinchControl::Show(float value) {
    Camera* eye = camera.Get();
    if (eye == nullptr) return;
    if (eye->orthographic) {
        eye->orthographicSize = value;
        return;
    }
    const Vector3 away = eye->transform()->localPosition();
    // A camera on the rig's own point has no direction to move along.
    if (away.magnitude() < 1e-6f) return;
    eye->transform()->SetLocalPosition(away.normalized() * (value / HalfViewTangent(*eye)));
}

void CameraPinchControl::SetZoom(float value) {
    target = std::clamp(value, minZoom, maxZoom);
    // Marks the target as chosen, so Start does not replace it with the camera's own zoom. The
    // clamp needs minZoom no greater than maxZoom.
    targetSet = true;
}

void CameraPinchControl::ShowZoom(float value) {
    SetZoom(value);
    Show(target);
}

void CameraPinchControl::Start() {
    if (!targetSet) target = currentZoom();
}

void CameraPinchControl::Update() {
    if (Input::touchCount() >= 2) {
        const float span = (Input::GetTouch(0).position - Input::GetTouch(1).position).magnitude();
        // Fingers moving apart zoom in.
        if (lastSpan > 0 && span > 0) SetZoom(target * lastSpan / span);
        // Zero means no earlier span, so a new pinch begins without a jump. A span going from 100
        // to 200 halves the target.
        lastSpan = span;
    } else {
        lastSpan = 0;
    }
    // A wheel turned over a panel's list scrolls the list, not the camera.
    if (const float notches = Input::mouseScrollDelta(); notches != 0 && !EventSystem::IsScrollTakenByUI()) {
        // The power makes notches cancel: one up takes 20 to 18, one down takes it back to 20.
        SetZoom(target * std::pow(1 - wheelStep, notches));
    }
    const float now = currentZoom();
    if (std::abs(now - target) < 1e-4f) return;
    // At rate 10 a frame of 0.02 seconds closes a fifth of the gap; the cap at 1 prevents
    // overshooting on long frames.
    Show(now + (target - now) * std::min(1.0f, approachRate * Time::deltaTime()));
}

void CameraPinchControl::OnDisable() { lastSpan = 0; }

}  // namespace Engine
