#pragma once

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Ondara::Extensions {

// One-axis setters: each changes one component and keeps the others.
class TransformExtensions {
public:
    static void SetXPosition(Engine::Transform& transform, float x);
    static void SetYPosition(Engine::Transform& transform, float y);
    static void SetZPosition(Engine::Transform& transform, float z);

    static void SetXLocalPosition(Engine::Transform& transform, float x);
    static void SetYLocalPosition(Engine::Transform& transform, float y);
    static void SetZLocalPosition(Engine::Transform& transform, float z);

    static void SetXLocalScale(Engine::Transform& transform, float x);
    static void SetYLocalScale(Engine::Transform& transform, float y);
    static void SetZLocalScale(Engine::Transform& transform, float z);

    // A raw quaternion component, not an angle; w and the other two are kept.
    static void SetXLocalRotation(Engine::Transform& transform, float x);
    static void SetYLocalRotation(Engine::Transform& transform, float y);
    static void SetZLocalRotation(Engine::Transform& transform, float z);

    // World Euler angles in degrees.
    static void SetXEulerAngles(Engine::Transform& transform, float degrees);
    static void SetYEulerAngles(Engine::Transform& transform, float degrees);
    static void SetZEulerAngles(Engine::Transform& transform, float degrees);

    // A UI element's anchored position.
    static void SetXAnchoredPosition(Engine::RectTransform& rect, float x);
    static void SetYAnchoredPosition(Engine::RectTransform& rect, float y);
};

}  // namespace Ondara::Extensions
