#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Platform/Log.h"

namespace Engine {

namespace {
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }
Vector3 SafeDivide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}
}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Log::Error("[Transform] '" + owner->name() + "' cannot become a child of its own descendant");
        return;
    }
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
        localScl = newParent == nullptr ? worldScale : SafeDivide(worldScale, newParent->lossyScale());
    }
    owner->registry->RefreshActivation(*owner);
}

void Transform::Attach(Transform* newParent) {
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

Vector3 Transform::ToParentSpace(Vector3 local) const { return localPos + localRot * Vector3::Scale(localScl, local); }

Vector3 Transform::FromParentSpace(Vector3 inParent) const {
    return SafeDivide(Quaternion::Inverse(localRot) * (inParent - localPos), localScl);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = ToParentSpace(local);
    return parentTransform != nullptr ? parentTransform->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world;
    return FromParentSpace(inParent);
}

Vector3 Transform::position() const {
    return parentTransform != nullptr ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(Vector3 world) {
    localPos = parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parentTransform != nullptr ? parentTransform->rotation() * localRot : localRot;
}

void Transform::SetRotation(Quaternion world) {
    localRot = parentTransform != nullptr ? Quaternion::Inverse(parentTransform->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    return parentTransform != nullptr ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
}

}  // namespace Engine
