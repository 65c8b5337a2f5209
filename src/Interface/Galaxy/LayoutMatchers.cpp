/*
 * Two followers that rebind themselves in Update, because the child they follow may not exist yet
 * when they start.
 */
#include "Interface/Galaxy/LayoutMatchers.h"

#include "Engine/Core/CloneMap.h"
#include "Engine/Core/GameObject.h"

namespace Ondara {

void RectTransformHeightMatcher::Update() {
    // Looks again each frame until a first child appears, and also after the bound one is gone.
    if (!other && otherParent && otherParent->transform()->childCount() > 0) {
        other = Engine::RectTransform::Of(otherParent->transform()->GetChild(0)->gameObject());
    }
    if (!other) return;
    auto* own = Engine::RectTransform::Of(gameObject());
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::VERTICAL, other->rect().height);
}

void RectTransformHeightMatcher::OnCloned(const Engine::CloneMap& map) {
    otherParent = map.Map(otherParent);
    other = map.Map(other);
}

void PositionYMatcher::Startt() {
    if (!fakeParent || fakeParent->childCount() == 0) return;
    parent = fakeParent->GetChild(0);
    // Keeps this object's place in the parent's local space, so Update reproduces the parent's
    // moves, turns and scaling.
    pos = parent->InverseTransformPoint(transform()->position());
}

void PositionYMatcher::Update() {
    if (!parent) Startt();
    if (parent) transform()->SetPosition(parent->TransformPoint(pos));
}

void PositionYMatcher::OnCloned(const Engine::CloneMap& map) {
    fakeParent = map.Map(fakeParent);
    parent = map.Map(parent);
}

}  // namespace Ondara
