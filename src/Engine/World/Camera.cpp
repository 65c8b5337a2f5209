/*
 * Maps between world space and screen pixels through a View, a snapshot of the camera's pose and
 * its focal scale. Each mapping call takes a fresh View, so later changes to the camera need no
 * refresh.
 */
#include "Engine/World/Camera.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Runtime.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

Camera* Camera::main() {
    Runtime* runtime = Runtime::Current();
    WorldSystem* system = runtime != nullptr ? runtime->FindExtension<WorldSystem>() : nullptr;
    return system != nullptr ? system->MainCamera() : nullptr;
}

Camera::View Camera::view() const {
    View v;
    v.position = transform()->position();
    v.rotation = transform()->rotation().normalized();
    v.inverse = Quaternion::Inverse(v.rotation);
    v.orthographic = orthographic;
    v.size = pixelSize;
    v.nearClip = nearClipPlane;
    if (orthographic) {
        // With 960 pixels and a half height of 5 this is 96 pixels per unit; the floor keeps the
        // divisor above zero.
        v.focal = pixelSize.y / (2 * std::max(1e-4f, orthographicSize));
    } else {
        // Dividing by 360 gives half the angle in radians: 60 degrees at 960 pixels makes focal
        // about 831.
        const float half = fieldOfView * std::numbers::pi_v<float> / 360;
        v.focal = pixelSize.y / (2 * std::tan(std::max(1e-3f, half)));
    }
    return v;
}

Ray Camera::View::RayThrough(Vector2 screen) const {
    const float x = (screen.x - size.x / 2) / focal;
    const float y = (size.y / 2 - screen.y) / focal;
    if (orthographic) return {position + rotation * Vector3(x, y, 0), rotation * Vector3::forward()};
    return {position, rotation * Vector3(x, y, 1)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const View v = view();
    const Vector3 c = v.ToCamera(world);
    // A point level with the camera has no projection, so the screen centre stands in. Points
    // behind still project; their negative z tells them apart.
    if (!orthographic && std::abs(c.z) < 1e-6f) return {v.size.x / 2, v.size.y / 2, c.z};
    const ScreenPoint s = v.ToScreen(c);
    return {s.x, s.y, c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const View v = view();
    // Perspective offsets grow with depth, undoing the division by depth in ToScreen.
    const float scale = orthographic ? 1 / v.focal : screen.z / v.focal;
    const Vector3 c((screen.x - v.size.x / 2) * scale, (v.size.y / 2 - screen.y) * scale, screen.z);
    return v.position + v.rotation * c;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const { return view().RayThrough(screen); }

}  // namespace Engine
