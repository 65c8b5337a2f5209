/*
 * Changes one component of a transform's vector or quaternion, or of a UI element's anchored
 * position, and leaves the others as they were. A public transform setter hands a pointer to the
 * wanted field to the helper for its property; the helper adds that property's getter and setter
 * and calls Replace, which reads, changes and writes back. The anchored-position setters skip this
 * path and call the rect's own per-axis setters.
 */
#include "Foundation/Utils/TransformExtensions.h"

#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara::Extensions {
namespace {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// Reads a value with `get`, replaces one field and writes it back with `set`.
template <class Value, class Get, class Set>
void Replace(Transform& transform, Get get, Set set, float Value::*field, float value) {
    // The change is made on a local copy, so the transform sees it only through its setter, as one
    // whole value. Position (1, 2, 3) with field y and value 7 is written back as (1, 7, 3).
    Value current = (transform.*get)();
    current.*field = value;
    (transform.*set)(current);
}

void Position(Transform& t, float Vector3::*field, float value) {
    Replace(t, &Transform::position, &Transform::SetPosition, field, value);
}
void LocalPosition(Transform& t, float Vector3::*field, float value) {
    Replace(t, &Transform::localPosition, &Transform::SetLocalPosition, field, value);
}
void LocalScale(Transform& t, float Vector3::*field, float value) {
    Replace(t, &Transform::localScale, &Transform::SetLocalScale, field, value);
}
// The components go in as given, with no renormalizing here: identity (0, 0, 0, 1) with x set to
// 0.5 reaches the setter as (0.5, 0, 0, 1).
void LocalRotation(Transform& t, float Quaternion::*field, float value) {
    Replace(t, &Transform::localRotation, &Transform::SetLocalRotation, field, value);
}
// One orientation has several Euler triples, so the two kept angles are those the getter reports
// now, which can differ from the ones last set.
void EulerAngles(Transform& t, float Vector3::*field, float value) {
    Replace(t, &Transform::eulerAngles, &Transform::SetEulerAngles, field, value);
}

}  // namespace

void TransformExtensions::SetXPosition(Transform& t, float x) { Position(t, &Vector3::x, x); }
void TransformExtensions::SetYPosition(Transform& t, float y) { Position(t, &Vector3::y, y); }
void TransformExtensions::SetZPosition(Transform& t, float z) { Position(t, &Vector3::z, z); }

void TransformExtensions::SetXLocalPosition(Transform& t, float x) { LocalPosition(t, &Vector3::x, x); }
void TransformExtensions::SetYLocalPosition(Transform& t, float y) { LocalPosition(t, &Vector3::y, y); }
void TransformExtensions::SetZLocalPosition(Transform& t, float z) { LocalPosition(t, &Vector3::z, z); }

void TransformExtensions::SetXLocalScale(Transform& t, float x) { LocalScale(t, &Vector3::x, x); }
void TransformExtensions::SetYLocalScale(Transform& t, float y) { LocalScale(t, &Vector3::y, y); }
void TransformExtensions::SetZLocalScale(Transform& t, float z) { LocalScale(t, &Vector3::z, z); }

void TransformExtensions::SetXLocalRotation(Transform& t, float x) { LocalRotation(t, &Quaternion::x, x); }
void TransformExtensions::SetYLocalRotation(Transform& t, float y) { LocalRotation(t, &Quaternion::y, y); }
void TransformExtensions::SetZLocalRotation(Transform& t, float z) { LocalRotation(t, &Quaternion::z, z); }

void TransformExtensions::SetXEulerAngles(Transform& t, float degrees) { EulerAngles(t, &Vector3::x, degrees); }
void TransformExtensions::SetYEulerAngles(Transform& t, float degrees) { EulerAngles(t, &Vector3::y, degrees); }
void TransformExtensions::SetZEulerAngles(Transform& t, float degrees) { EulerAngles(t, &Vector3::z, degrees); }

void TransformExtensions::SetXAnchoredPosition(Engine::RectTransform& rect, float x) { rect.SetAnchoredPositionX(x); }
void TransformExtensions::SetYAnchoredPosition(Engine::RectTransform& rect, float y) { rect.SetAnchoredPositionY(y); }

}  // namespace Ondara::Extensions
