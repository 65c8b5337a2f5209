/*
 * Turns anchors, pivot and size delta into rectangles and positions, on top of the local position
 * held by the Transform. Nothing derived is stored: rect() needs the parent's rectangle, which
 * needs its own parent's, up to a parent without a RectTransform or none at all. An anchored
 * position is the local position less a reference point worked out from that same chain. A change
 * of shape therefore shifts that point for this object and those below, which is why the shape
 * setters go through Reshape.
 */
#include "Engine/UI/RectTransform.h"

#include <utility>
#include <vector>

#include "Engine/UI/Canvas.h"

namespace Engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Zero means on the anchors, which is not local zero when the parent's pivot is off centre.
    rect->SetAnchoredPosition(Vector2::zero());
    return rect;
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

RectTransform::Rect RectTransform::ParentRect() const {
    const Transform* parent = transform()->parent();
    if (parent == nullptr) return {};
    const auto* parentRect = parent->gameObject()->GetComponent<RectTransform>();
    return parentRect != nullptr ? parentRect->rect() : Rect{};
}

RectTransform::Rect RectTransform::rect() const {
    const Vector2 parentSize = ParentRect().size();
    // In a parent 400 wide, anchors 0 to 1 and a delta of -20 give 380; with pivot 0.5 that runs
    // from -190 to 190.
    const Vector2 size = Vector2::Scale(parentSize, maxAnchor - minAnchor) + delta;
    const Vector2 min = -Vector2::Scale(pivotPoint, size);
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchor = minAnchor + Vector2::Scale(maxAnchor - minAnchor, pivotPoint);
    return parent.min() + Vector2::Scale(parent.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const { return transform()->localPosition().xy() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 local = AnchorReference() + value;
    const Vector3 current = transform()->localPosition();
    transform()->SetLocalPosition({local.x, local.y, current.z});
}

template <typename Change>
void RectTransform::Reshape(Change change) {
    // Keep the anchored positions of this rectangle and all below it; restoring
    // top down means each parent already has its final shape.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    for (RectTransform* each : gameObject()->GetComponentsInChildren<RectTransform>(true)) {
        // Read before the change, since the value depends on the present rectangles. If a centred
        // parent grows from 100 to 200 wide, a child 10 from its left edge must go from local x
        // -40 to -90.
        kept.emplace_back(each, each->anchoredPosition());
    }
    change();
    for (auto& [each, position] : kept) each->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(minAnchor, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == minAnchor && max == maxAnchor) return;
    Reshape([&] {
        minAnchor = min;
        maxAnchor = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivotPoint) return;
    Reshape([&] { pivotPoint = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == delta) return;
    Reshape([&] { delta = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 value = delta;
    if (axis == Axis::HORIZONTAL) {
        // This is rect() solved for the delta: 300 wide in a parent of 400 with anchors 0 to 1
        // gives -100.
        value.x = size - parentSize.x * (maxAnchor.x - minAnchor.x);
    } else {
        value.y = size - parentSize.y * (maxAnchor.y - minAnchor.y);
    }
    SetSizeDelta(value);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(delta, pivotPoint); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Vector2::Scale(delta, Vector2::one() - pivotPoint); }

void RectTransform::SetOffsetMin(Vector2 value) {
    // The opposite corner is taken first, as resizing about the pivot moves it. From offsets -50
    // and 50 with pivot 0.5, a new minimum of -30 gives size 80 and position 10, so the maximum is
    // still 50.
    const Vector2 max = offsetMax();
    const Vector2 size = max - value;
    SetSizeDelta(size);
    SetAnchoredPosition(value + Vector2::Scale(size, pivotPoint));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = offsetMin();
    const Vector2 size = value - min;
    SetSizeDelta(size);
    SetAnchoredPosition(min + Vector2::Scale(size, pivotPoint));
}

std::optional<ScreenQuad> RectTransform::screenQuad() const {
    const std::optional<Affine2D> toScreen = Canvas::LocalToScreen(*transform());
    if (!toScreen) return std::nullopt;
    const Rect local = rect();
    return ScreenQuad{*toScreen, local.min(), local.size()};
}

ScreenRect RectTransform::screenRect() const {
    const std::optional<ScreenQuad> quad = screenQuad();
    return quad ? quad->Bounds() : ScreenRect{};
}

}  // namespace Engine
