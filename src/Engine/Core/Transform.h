#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

class GameObject;

// Place of a GameObject in the hierarchy and in space. Every GameObject owns
// exactly one; it lives and dies with it.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner; }

    // Hierarchy. Children keep the order in which they were attached (sibling
    // order), which is also the drawing order of UI.
    Transform* parent() const { return parentTransform; }
    // worldPositionStays: keep the world position, rotation and scale (as far
    // as the new parent allows) instead of the local values. A parent inside
    // this transform's own subtree is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;  // null when out of range
    const std::vector<Transform*>& GetChildren() const { return children; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value);

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy (rotation ignored).
    Vector3 lossyScale() const;

    // Turns by Euler angles in degrees about the local axes (a UI spinner
    // turns about z).
    void Rotate(Vector3 degrees) { SetLocalRotation(localRot * Quaternion::Euler(degrees)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class ObjectRegistry;
    // World values kept from the last time they were asked for. A value is
    // kept on a transform only while it is kept on its parent too, so a change
    // stops going down at the first child that keeps none of what it clears.
    enum Kept : std::uint8_t {
        WORLD_POSITION = 1,
        WORLD_ROTATION = 2,
        WORLD_SCALE = 4,
        WORLD_ROTATION_INVERSE = 8,
    };
    Vector3 ToParentSpace(Vector3 local) const;
    Vector3 FromParentSpace(Vector3 inParent) const;
    // Exactly zero position, no turn and a scale of one (most grouping objects).
    bool LocalIsIdentity() const;
    bool PassesThrough(Vector3 point) const;
    void Attach(Transform* newParent);
    // Drops `own` of the kept values here and `below` in every descendant.
    void Forget(std::uint8_t own, std::uint8_t below);
    Quaternion InverseRotation() const;

    GameObject* owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::one();
    mutable std::uint8_t kept = 0;
    enum class Identity : std::uint8_t { UNKNOWN, YES, NO };
    mutable Identity localIdentity = Identity::UNKNOWN;
    mutable Vector3 worldPosition;
    mutable Quaternion worldRotation;
    mutable Quaternion worldRotationInverse;
    mutable Vector3 worldScale;
};

}  // namespace Engine
