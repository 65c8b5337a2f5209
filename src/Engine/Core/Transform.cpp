/*
 * Maintains the transform tree and computes world values from local ones on demand. Setters store
 * a local value and clear the kept bits it affects, here and below; getters recompute what is
 * missing and set the bit again. World setters convert into the parent's space and go through the
 * local setters, so the same clearing applies to them. Any new way of changing a local value must
 * also reset localIdentity and call Forget.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Platform/Log.h"

namespace Engine {

namespace {
// A scale of zero cannot be undone, so that axis gives 0 instead of an infinity or NaN.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }
Vector3 SafeDivide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}
constexpr std::uint8_t ALL_KEPT = 0xff;
}  // namespace

// The own world position depends on the parent's values and the local
// position only; a child's on everything above it.
void Transform::SetLocalPosition(Vector3 value) {
    localPos = value;
    localIdentity = Identity::UNKNOWN;
    Forget(WORLD_POSITION, WORLD_POSITION);
}

void Transform::SetLocalRotation(Quaternion value) {
    localRot = value;
    localIdentity = Identity::UNKNOWN;
    // A turn leaves the transform's own world position alone but swings everything below it, so
    // descendants lose their positions too.
    Forget(WORLD_ROTATION | WORLD_ROTATION_INVERSE, WORLD_POSITION | WORLD_ROTATION | WORLD_ROTATION_INVERSE);
}

void Transform::SetLocalScale(Vector3 value) {
    localScl = value;
    localIdentity = Identity::UNKNOWN;
    Forget(WORLD_SCALE, WORLD_POSITION | WORLD_SCALE);
}

// Below the first level both masks are the same, since a descendant loses everything that depends
// on the changed value. Skipping a child that keeps none of those bits is sound only while the
// getters keep a value on the parent before the child.
void Transform::Forget(std::uint8_t own, std::uint8_t below) {
    kept &= static_cast<std::uint8_t>(~own);
    for (Transform* child : children) {
        if (child->kept & below) child->Forget(below, below);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // IsChildOf is true for the transform itself, so this also refuses making it its own parent.
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Log::Error("[Transform] '" + owner->name() + "' cannot become a child of its own descendant");
        return;
    }
    // Read before Attach, which drops the kept values and changes the chain they come from. The
    // scene is taken from the root.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const int sceneHandle = root()->owner->sceneHandle;

    Attach(newParent);
    // A new root stays in the scene it was in.
    if (newParent == nullptr) owner->sceneHandle = sceneHandle;
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3; an axis on which the
        // parent has scale 0 becomes 0.
        SetLocalScale(newParent == nullptr ? worldScale : SafeDivide(worldScale, newParent->lossyScale()));
    }
    owner->registry->RefreshActivation(*owner);
}

// Changes the links only: local values stay, and the transform becomes the last child of its new
// parent. Every world value here and below depends on the old chain, so all are dropped.
void Transform::Attach(Transform* newParent) {
    Forget(ALL_KEPT, ALL_KEPT);
    if (parentTransform != nullptr) std::erase(parentTransform->children, this);
    parentTransform = newParent;
    if (newParent != nullptr) newParent->children.push_back(this);
}

Transform* Transform::root() {
    Transform* node = this;
    while (node->parentTransform != nullptr) node = node->parentTransform;
    return node;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

// For "A/B" the first round looks for "A" among the children, the second for "B" below it. The
// first child of a matching name is taken without going back: if two are called "A" and only the
// second holds "B", the result is null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (node != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : node->children) {
            if (child->owner->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr || slash == std::string_view::npos) return const_cast<Transform*>(next);
        node = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parentTransform) {
        if (node == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parentTransform == nullptr) return 0;
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after the transform has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. An index out of range is clamped, which SetAsLastSibling relies on by passing the full
// child count.
void Transform::SetSiblingIndex(int index) {
    if (parentTransform == nullptr) return;
    auto& siblings = parentTransform->children;
    std::erase(siblings, this);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    if (parentTransform != nullptr) SetSiblingIndex(parentTransform->childCount());
}

bool Transform::LocalIsIdentity() const {
    if (localIdentity == Identity::UNKNOWN) {
        // Bit for bit: a -0 would change the signs of zeros below.
        constexpr Vector3 ZERO;
        constexpr Quaternion NO_TURN;
        constexpr Vector3 ONE = Vector3::one();
        const bool identity = std::memcmp(&localPos, &ZERO, sizeof ZERO) == 0 &&
                              std::memcmp(&localRot, &NO_TURN, sizeof NO_TURN) == 0 &&
                              std::memcmp(&localScl, &ONE, sizeof ONE) == 0;
        // The answer depends on local values alone, so it holds until one of their setters resets
        // it; a new parent does not matter.
        localIdentity = identity ? Identity::YES : Identity::NO;
    }
    return localIdentity == Identity::YES;
}

// Through an identity, the whole sum below gives each finite component back,
// a zero of either sign as +0: that is localPos + point, for a fraction of
// the cost. An infinite component turns into NaN in the product, so it takes
// the long way.
bool Transform::PassesThrough(Vector3 point) const {
    return LocalIsIdentity() && std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Scales, then turns, then moves: with position 5, scale 2 and no turn, an x of 1 becomes 7.
// FromParentSpace undoes this in reverse order, (7 - 5) / 2 = 1.
Vector3 Transform::ToParentSpace(Vector3 local) const {
    if (PassesThrough(local)) return localPos + local;
    return localPos + localRot * Vector3::Scale(localScl, local);
}

Vector3 Transform::FromParentSpace(Vector3 inParent) const {
    // localPos is zero on this path, so adding it in place of subtracting moves nothing.
    if (PassesThrough(inParent)) return localPos + inParent;
    return SafeDivide(Quaternion::Inverse(localRot) * (inParent - localPos), localScl);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = ToParentSpace(local);
    return parentTransform != nullptr ? parentTransform->TransformPoint(inParent) : inParent;
}

// The outermost transform has to be undone first, so this recurses to the root before applying its
// own step, whereas TransformPoint applies its own step and then goes up.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world;
    return FromParentSpace(inParent);
}

Vector3 Transform::position() const {
    if (!(kept & WORLD_POSITION)) {
        if (parentTransform != nullptr) {
            parentTransform->position();  // kept above first, so that a change above reaches this one
            // Goes through every level instead of combining the parent's rotation and lossyScale,
            // which cannot express the skew of an uneven scale above a turn.
            worldPosition = parentTransform->TransformPoint(localPos);
        } else {
            worldPosition = localPos;
        }
        kept |= WORLD_POSITION;
    }
    return worldPosition;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (!(kept & WORLD_ROTATION)) {
        worldRotation = parentTransform != nullptr ? parentTransform->rotation() * localRot : localRot;
        kept |= WORLD_ROTATION;
    }
    return worldRotation;
}

Quaternion Transform::InverseRotation() const {
    if (!(kept & WORLD_ROTATION_INVERSE)) {
        // Calling rotation() first means the inverse is kept only where the rotation is kept too,
        // as Forget needs.
        worldRotationInverse = Quaternion::Inverse(rotation());
        kept |= WORLD_ROTATION_INVERSE;
    }
    return worldRotationInverse;
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent * local, so the parent's inverse has to stand on the left;
    // quaternion products do not commute.
    SetLocalRotation(parentTransform != nullptr ? parentTransform->InverseRotation() * world : world);
}

Vector3 Transform::lossyScale() const {
    if (!(kept & WORLD_SCALE)) {
        // The recursion also keeps the scale on each ancestor, so a later change above can reach
        // this one.
        worldScale = parentTransform != nullptr ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
        kept |= WORLD_SCALE;
    }
    return worldScale;
}

}  // namespace Engine
